/*
 * Builds a named label, set to plain text before its text goes in.
 */
#include "PlainLabel.h"

#include "NamedWidget.h"

#include <QLabel>

QLabel *PlainLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = NamedWidget<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}
