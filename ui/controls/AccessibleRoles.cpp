// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/AccessibleRoles.h"

#include "ui/controls/ImageControl.h"
#include "ui/controls/NoticeWidget.h"
#include "ui/controls/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace reelmark {

namespace {

bool isClass(const QString &className, const QMetaObject &metaObject)
{
    return className == QLatin1String(metaObject.className());
}

QAccessibleInterface *roleOf(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (isClass(className, NoticeWidget::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (isClass(className, PictureBox::staticMetaObject) || isClass(className, ImageControl::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleOf);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace reelmark
