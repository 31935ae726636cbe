// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which address F1 opens the guide at: the help browser's, else the HTML
// guide's in the player's language, else a line in the log saying why; the
// guide's path in the address percent-encoded.

#include "tests/kit/fakes/RecordingDiagnosticLog.h"
#include "tests/kit/fakes/RecordingUriLauncher.h"

#include "ui/help/GuideOpener.h"

#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace reelmark::test {
namespace {

namespace fs = std::filesystem;

// A guide folder of HTML guides in the languages given ("C", "de").
class GuideFolderFixture {
public:
    GuideFolderFixture(const std::string &name, const std::vector<std::string> &languages)
        : m_folder(fs::temp_directory_path() / ("reelmark-guide-opener-" + std::to_string(::getpid())) / name)
    {
        fs::remove_all(m_folder);
        for (const std::string &language : languages) {
            fs::create_directories(m_folder / language);
            std::ofstream(m_folder / language / "index.html") << "<html></html>\n";
        }
        fs::create_directories(m_folder);
    }
    ~GuideFolderFixture() { fs::remove_all(m_folder.parent_path()); }
    GuideFolderFixture(const GuideFolderFixture &) = delete;
    GuideFolderFixture &operator=(const GuideFolderFixture &) = delete;

    const fs::path &path() const { return m_folder; }

private:
    fs::path m_folder;
};

} // namespace

class GuideOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void opensTheHelpBrowserElseTheHtmlGuideElseSaysWhy_data();
    void opensTheHelpBrowserElseTheHtmlGuideElseSaysWhy();
    void reservedBytesOfThePathArePercentEncoded();
};

using Strings = std::vector<std::string>;

void GuideOpenerTest::opensTheHelpBrowserElseTheHtmlGuideElseSaysWhy_data()
{
    QTest::addColumn<Strings>("handled");    // the schemes the desktop has a program for
    QTest::addColumn<Strings>("guides");     // the languages with an HTML guide
    QTest::addColumn<QString>("language");   // the windows' language
    QTest::addColumn<Strings>("pagesAsked"); // after help:, the guide pages opened, below the folder
    QTest::addColumn<bool>("logged");        // a line in the log

    // clang-format off
    QTest::newRow("help browser")       << Strings{"help", "file"} << Strings{"C", "de"} << "de"    << Strings{}                 << false;
    QTest::newRow("German HTML")        << Strings{"file"}         << Strings{"C", "de"} << "de"    << Strings{"de/index.html"}  << false;
    QTest::newRow("untranslated HTML")  << Strings{"file"}         << Strings{"C", "de"} << "pt_BR" << Strings{"C/index.html"}   << false;
    QTest::newRow("English HTML")       << Strings{"file"}         << Strings{"C", "de"} << ""      << Strings{"C/index.html"}   << false;
    QTest::newRow("no web browser")     << Strings{}               << Strings{"C"}       << ""      << Strings{"C/index.html"}   << true;
    QTest::newRow("no guide installed") << Strings{"file"}         << Strings{}          << "de"    << Strings{}                 << true;
    // clang-format on
}

void GuideOpenerTest::opensTheHelpBrowserElseTheHtmlGuideElseSaysWhy()
{
    QFETCH(Strings, handled);
    QFETCH(Strings, guides);
    QFETCH(QString, language);
    QFETCH(Strings, pagesAsked);
    QFETCH(bool, logged);

    // Named without spaces, which the address would encode.
    const GuideFolderFixture folder(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').toStdString(),
                                    guides);
    CallLog calls;
    RecordingUriLauncher launcher(calls);
    launcher.handled = std::set<std::string>(handled.begin(), handled.end());
    RecordingDiagnosticLog log;
    GuideOpener opener(launcher, log, "io.github.reelmark.Reelmark", folder.path(), language.toStdString());

    opener.open();

    CallLog expected = {"launcher.open help:io.github.reelmark.Reelmark"};
    for (const std::string &page : pagesAsked)
        expected.push_back("launcher.open file://" + folder.path().string() + "/" + page);
    QCOMPARE(calls, expected);
    QCOMPARE(log.lines.size(), logged ? 1U : 0U);
    if (logged)
        QVERIFY2(log.lines[0].find("help:io.github.reelmark.Reelmark: no program for help:") != std::string::npos,
                 log.lines[0].c_str());
}

void GuideOpenerTest::reservedBytesOfThePathArePercentEncoded()
{
    const GuideFolderFixture folder("a guide #1", {"C"});
    CallLog calls;
    RecordingUriLauncher launcher(calls);
    launcher.handled = {"file"};
    RecordingDiagnosticLog log;
    GuideOpener(launcher, log, "io.github.reelmark.Reelmark", folder.path(), "").open();

    QCOMPARE(calls.size(), 2U);
    const std::string parent = folder.path().parent_path().string();
    QCOMPARE(calls[1], "launcher.open file://" + parent + "/a%20guide%20%231/C/index.html");
}

} // namespace reelmark::test

QTEST_GUILESS_MAIN(reelmark::test::GuideOpenerTest)
#include "GuideOpenerTest.moc"
