#pragma once

#include <QString>
#include <QWidget>

// A control is known by its name: its objectName is the name the procedures and the tests use.
template<class Widget> Widget *NamedWidget(QWidget *parent, const QString &name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}
