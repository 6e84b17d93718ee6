#pragma once

// Gives a widget class an accessible interface of its own. Qt asks every installed factory
// for each widget it makes an interface for, naming the widget's classes from the most
// derived up; the factory here answers only for `Widget` itself (which needs Q_OBJECT, so
// that its class name is its own).
//
//     AccessibleClass<Picture, AccessiblePicture>::install();   // in Picture's constructor
//
// Installing it again does nothing.

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

template <class Widget, class Interface> struct AccessibleClass {
    static void install() {
        static const bool installed = [] {
            QAccessible::installFactory(&create);
            return true;
        }();
        Q_UNUSED(installed);
    }

private:
    static QAccessibleInterface* create(const QString& className, QObject* object) {
        if (className == QLatin1String(Widget::staticMetaObject.className()) && object &&
            object->isWidgetType())
            return new Interface(static_cast<Widget*>(object));
        return nullptr;
    }
};
