// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language's texts fit the boxes the windows give them: each label's
// text within its box, each button's caption within the button's contents,
// measured with the element's own font on the screen it is shown on (run at
// scale 1 and 2), as wide as its advance and as low as its ink; no caption comes nearer than a space's width to a
// neighbouring display whose box overlaps its own, with that display at its widest value; the windows' captions
// within their title bars. Every message box holds its text and title: no word wider than the box's text, and no
// title that needs more than the box its text makes. A translation that does not fit is shortened; the boxes stay as
// they are.

#include "tests/kit/fakes/FakeRandom.h"
#include "tests/kit/fakes/FakeWinSound.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "ui/hand/HandClock.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/QtMessageSink.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <optional>

using namespace reelmark;

namespace {

// Where a label's text lies, in its parent's coordinates: its box's contents
// rectangle, narrowed to the text's advance as the alignment places it.
QRectF textRect(const QLabel *label)
{
    const QRectF box = QRectF(label->contentsRect()).translated(label->pos());
    const qreal width = QFontMetricsF(label->font(), label).horizontalAdvance(label->text());
    const qreal left = (label->alignment() & Qt::AlignHCenter) != 0 ? box.center().x() - width / 2 : box.left();
    return {left, box.top(), width, box.height()};
}

// How far the text reaches below the top of the line it is written on, in
// ink, laid out as the label lays it out: a label writes its line from the top
// of its box, and a line whose letters come from two fonts (Latin in the
// element's face, Chinese in the family behind it) sits on the baseline of the
// taller. The design's own boxes are lower than a whole line of their font,
// but higher than its ink.
qreal inkBottom(const QFont &font, const QPaintDevice *device, const QString &text)
{
    QTextLayout layout(text, font, device);
    QTextOption unwrapped;
    unwrapped.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(unwrapped);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    qreal bottom = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            bottom = std::max(bottom, places[i].y() + run.rawFont().boundingRect(glyphs[i]).bottom());
    }
    return bottom;
}

QString overflow(const QLabel *label)
{
    const QFontMetricsF metrics(label->font(), label);
    const QRect box = label->contentsRect();
    const qreal width = metrics.horizontalAdvance(label->text());
    const qreal bottom = inkBottom(label->font(), label, label->text());
    // Ink that ends inside the box's last device pixel is drawn within it.
    if (width > box.width() || bottom > box.height() + 0.5 / label->devicePixelRatioF())
        return QStringLiteral("%1 \"%2\" needs %3 x %4 px, its box is %5 x %6")
            .arg(label->objectName(), label->text())
            .arg(width, 0, 'f', 1)
            .arg(bottom, 0, 'f', 1)
            .arg(box.width())
            .arg(box.height());
    return {};
}

QString overflow(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetricsF metrics(button->font(), button);
    const qreal width = metrics.horizontalAdvance(button->text());
    if (width > contents.width() || metrics.tightBoundingRect(button->text()).height() > contents.height())
        return QStringLiteral("%1 \"%2\" needs %3 px, the button has %4 for its caption")
            .arg(button->objectName(), button->text())
            .arg(width, 0, 'f', 1)
            .arg(contents.width());
    return {};
}

// What a title bar gives a window's caption: the window's width less the room
// of its close box, icon and frame, which Qt's own message box reckons at
// 50 px; measured in the desktop's title font, bold as window managers draw it.
constexpr int TitleBarRoom = 50;

QFont titleBarFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

QString captionOverflow(const QString &caption, int windowWidth)
{
    const qreal width = QFontMetricsF(titleBarFont()).horizontalAdvance(caption);
    if (width + TitleBarRoom > windowWidth)
        return QStringLiteral("the caption \"%1\" needs %2 px and the room of a title bar, its window is %3 px wide")
            .arg(caption)
            .arg(width, 0, 'f', 1)
            .arg(windowWidth);
    return {};
}

// The widest piece of `text` that a line cannot break, in `font`.
qreal widestUnbreakable(const QString &text, const QFont &font)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, at - start).trimmed()));
        start = at;
    }
    return widest;
}

// What a message box shown on the screen does not hold: a word wider than its
// text's box, which Qt would break anywhere; lines below its box; a title that
// needs more width than the box its text alone makes, `widthForText` wide.
QStringList messageOverflows(const QMessageBox &box, int widthForText)
{
    QStringList found;
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return {QStringLiteral("a message box without its text")};
    const int room = label->contentsRect().width();
    if (const qreal word = widestUnbreakable(label->text(), label->font()); word > room)
        found << QStringLiteral("\"%1\": a word of %2 px in a box of %3").arg(label->text()).arg(word).arg(room);
    if (label->heightForWidth(label->width()) > label->height())
        found << QStringLiteral("\"%1\": lines below its box").arg(label->text());
    if (const QString title = captionOverflow(box.windowTitle(), widthForText); !title.isEmpty())
        found << QStringLiteral("over \"%1\": %2").arg(label->text(), title);
    return found;
}

// Shows `show`'s message box, and returns what `inspect` finds in it while it is open.
template <typename Show, typename Inspect>
QStringList whileShown(Show show, Inspect inspect)
{
    QStringList found{QStringLiteral("no message box opened")};
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        found = inspect(*box);
        box->buttons().first()->click();
    });
    show();
    return found;
}

// The same box with its text alone: as wide as its text makes it; 0, which
// no title fits, when it is not shown.
int widthOfItsText(const QMessageBox &box)
{
    QMessageBox plain(box.icon(), QString(), box.text(), QMessageBox::Ok);
    plain.show();
    return QTest::qWaitForWindowExposed(&plain) ? plain.width() : 0;
}

// Every text of `window`'s labels and buttons that leaves its box.
QStringList overflows(const QWidget *window)
{
    QStringList found;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty() && !overflow(label).isEmpty())
            found << overflow(label);
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (!overflow(button).isEmpty())
            found << overflow(button);
    return found;
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void everyMessageFitsItsBox_data();
    void everyMessageFitsItsBox();
    void theCheckSeesATextTooWideForItsBox();
    void theCheckSeesAMessageItsBoxCannotHold();
    void theCheckMeasuresTheInkWhereTheLabelDrawsIt_data();
    void theCheckMeasuresTheInkWhereTheLabelDrawsIt();

private:
    void installCatalogue(const QString &language);
    std::optional<QTranslator> m_catalogue;
};

void TranslationFitTest::installCatalogue(const QString &language)
{
    if (m_catalogue)
        QCoreApplication::removeTranslator(&*m_catalogue);
    m_catalogue.reset();
    if (language == QLatin1String("en"))
        return;
    m_catalogue.emplace();
    QVERIFY2(m_catalogue->load(QStringLiteral("reelmark_") + language, QStringLiteral(REELMARK_TRANSLATIONS_DIR)),
             "the build has compiled the catalogue");
    QCoreApplication::installTranslator(&*m_catalogue);
}

void TranslationFitTest::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    // Every language the build makes a catalogue for, as the build lists them.
    for (const QString &language : QStringLiteral(REELMARK_LANGUAGES).split(QLatin1Char('|')))
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationFitTest::everyTextFitsItsBox()
{
    QFETCH(QString, language);
    installCatalogue(language);
    FixedRandom random;
    FakeWinSound winSound;
    RecordingMessageSink messages;
    SteadyHandClock clock;
    FrmMain window(random, winSound, messages, clock, std::string());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The winnings shown, and every display at its widest value.
    window.display().setWinningsVisible(true);
    window.display().showWinnings(3200);
    window.display().showCredits(32767);
    window.display().showSpinCount(32767);
    window.display().showBet(32);

    QStringList problems = overflows(&window);
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            const QLabel *caption = labels[i];
            const QLabel *other = labels[j];
            if (caption->text().isEmpty() || other->text().isEmpty() || !caption->isVisible() || !other->isVisible() ||
                !caption->geometry().intersects(other->geometry()))
                continue;
            // A space's width between them at least, as if the two were written "Credits: 264".
            const qreal space = QFontMetricsF(caption->font(), caption).horizontalAdvance(QLatin1Char(' '));
            if (textRect(caption).adjusted(-space, 0, space, 0).intersects(textRect(other)))
                problems << QStringLiteral("%1 \"%2\" comes nearer than a space to %3 \"%4\"")
                                .arg(caption->objectName(), caption->text(), other->objectName(), other->text());
        }
    }

    // Menus have no box of their own, but each must say something.
    for (const QAction *menu : window.menuBar()->actions()) {
        if (menu->text().isEmpty())
            problems << QStringLiteral("a menu without a title");
        for (const QAction *item : menu->menu()->actions())
            if (item->text().isEmpty())
                problems << QStringLiteral("an item of \"%1\" without a caption").arg(menu->text());
    }

    window.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
    QWidget *about = window.aboutWindow();
    QVERIFY(about != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    problems << overflows(about);
    if (const QString caption = captionOverflow(about->windowTitle(), about->width()); !caption.isEmpty())
        problems << caption;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

void TranslationFitTest::everyMessageFitsItsBox_data()
{
    everyTextFitsItsBox_data();
}

void TranslationFitTest::everyMessageFitsItsBox()
{
    QFETCH(QString, language);
    installCatalogue(language);
    // Every message box the game shows, each text under its title, in English as the rules and the sound give them.
    struct Message {
        const char *text, *title;
        MessageStyle style;
    };
    constexpr Message Messages[] = {
        {"You Are Out Of Money", "Reelmark", MessageStyle::Plain},
        {"Couldn't open file.", "RIFF File Error", MessageStyle::Stop},
        {"Couldn't find WAVE parent chunk.", "RIFF File Error", MessageStyle::Stop},
        {"Couldn't find fmt chunk.", "RIFF File Error", MessageStyle::Stop},
        {"Couldn't read wave format record.", "RIFF File Error", MessageStyle::Stop},
        {"Format not supported by Wave device.", "Wave Data Error", MessageStyle::Stop},
        {"Couldn't ascend from fmt chunk.", "RIFF File Error", MessageStyle::Stop},
        {"Couldn't find data chunk.", "RIFF File Error", MessageStyle::Stop},
        {"Couldn't read wave data.", "RIFF File Error", MessageStyle::Stop},
        {"Unable to Open Wave Device", "Wave Error", MessageStyle::Stop},
        {"Unable to Prepare Wave Header", "Wave Error", MessageStyle::Stop},
        {"Unable to Unprepare Wave Header", "Wave Error", MessageStyle::Stop},
        {"Unable to Close Wave Device", "Wave Error", MessageStyle::Stop},
    };
    QtMessageSink sink;
    QStringList problems;
    for (const Message &message : Messages) {
        problems << whileShown([&] { sink.showMessage(message.text, message.title, message.style); },
                               [](const QMessageBox &box) { return messageOverflows(box, widthOfItsText(box)); });
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

void TranslationFitTest::theCheckSeesAMessageItsBoxCannotHold()
{
    // The measure itself: the design's box holds its text and title; a word wider than the box's text, or a title
    // longer than its text, does not fit.
    QtMessageSink sink;
    const auto check = [&](const std::string &text, const std::string &title) {
        return whileShown([&] { sink.showMessage(text, title, MessageStyle::Stop); },
                          [](const QMessageBox &box) { return messageOverflows(box, widthOfItsText(box)); });
    };
    QCOMPARE(check("Couldn't find WAVE parent chunk.", "RIFF File Error"), QStringList{});
    const QStringList longWord = check("Couldn't find " + std::string(400, 'W') + " chunk.", "RIFF File Error");
    QVERIFY2(longWord.join(QLatin1Char(' ')).contains(QLatin1String("a word of")), qPrintable(longWord.join(' ')));
    const QStringList longTitle = check("Couldn't open file.", "RIFF File Error, with the name of every chunk of it");
    QVERIFY2(longTitle.join(QLatin1Char(' ')).contains(QLatin1String("caption")), qPrintable(longTitle.join(' ')));
}

void TranslationFitTest::theCheckSeesATextTooWideForItsBox()
{
    // The measure itself: the design's caption fits its box, one letter more than the box holds does not.
    QWidget parent;
    QLabel label(QStringLiteral("Spins:"), &parent);
    label.setGeometry(16, 280, 57, 17);
    QVERIFY(overflow(&label).isEmpty());
    label.setText(QStringLiteral("Spins: played"));
    QVERIFY(!overflow(&label).isEmpty());
    QPushButton button(QStringLiteral("Bet Max"), &parent);
    button.setGeometry(128, 304, 105, 65);
    QVERIFY(overflow(&button).isEmpty());
    button.setText(QStringLiteral("Bet the maximum stake"));
    QVERIFY(!overflow(&button).isEmpty());
}

void TranslationFitTest::theCheckMeasuresTheInkWhereTheLabelDrawsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin") << QStringLiteral("Spins: 1.0");
    QTest::newRow("Chinese") << QStringLiteral("局数：");
    QTest::newRow("both") << QStringLiteral("Reelmark 版本 1.0");
}

void TranslationFitTest::theCheckMeasuresTheInkWhereTheLabelDrawsIt()
{
    // Large, so that where the line's baseline lies (the Latin face's or the
    // Chinese family's, whose ascent is taller) is plain to see.
    QFETCH(QString, text);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(100);
    font.setBold(true);
    QWidget parent;
    QLabel label(text, &parent);
    label.setFont(font);
    label.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label.setGeometry(0, 0, 1200, 200);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(true);

    const QImage drawn = label.grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    int lowestInk = -1;
    for (int y = 0; y < drawn.height() && lowestInk < 0; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, drawn.height() - 1 - y)) < 128) {
                lowestInk = drawn.height() - 1 - y;
                break;
            }
    QVERIFY2(lowestInk >= 0, "the label drew its text");
    const qreal drawnBottom = (lowestInk + 1) / ratio;
    const qreal measured = inkBottom(label.font(), &label, text);
    QVERIFY2(qAbs(measured - drawnBottom) <= 1.5,
             qPrintable(QStringLiteral("measured %1, drawn to %2").arg(measured).arg(drawnBottom)));
}

QTEST_MAIN(TranslationFitTest)
#include "TranslationFitTest.moc"
