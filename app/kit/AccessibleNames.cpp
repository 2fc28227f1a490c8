#include "AccessibleNames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

// Qt's own pick-list interface gives the shown entry as the name on this platform, so every pick
// list of a window with the same entry shown ("(any)") sounded alike and its label was lost. This
// one names a pick list as every other control is named, and gives the entry as its value.
class PickListAccessibility final : public QAccessibleWidget
{
public:
    explicit PickListAccessibility(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return pickList()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = pickList()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction(), pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            pickList()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *pickList() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *pickListFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox") && object != nullptr && object->isWidgetType())
        return new PickListAccessibility(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

void installAccessibleNames()
{
    // The last factory installed is asked first, so this one answers before Qt's own.
    QAccessible::installFactory(pickListFactory);
}

QString nameFromCaption(const QString &caption)
{
    QString name = caption;
    name.replace(QLatin1String("&&"), QStringLiteral("\u0001"));
    name.remove(QLatin1Char('&'));
    name.replace(QChar(1), QLatin1Char('&'));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

void labelBox(QLabel *caption, QWidget *box)
{
    caption->setBuddy(box);
    // Qt finds a caption's name only when caption and box share a parent; set it for every box alike.
    box->setAccessibleName(nameFromCaption(caption->text()));
}

QString nameWithPlace(const QString &caption, const QString &place)
{
    return QCoreApplication::translate(
        "AccessibleNames", "%1, %2", "a control's name: its caption, then where it stands")
        .arg(nameFromCaption(caption), place);
}

void labelBox(QLabel *caption, QWidget *box, const QString &place)
{
    caption->setBuddy(box);
    box->setAccessibleName(nameWithPlace(caption->text(), place));
}
