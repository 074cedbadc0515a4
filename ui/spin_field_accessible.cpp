// The spin button reads the field as the game shows it, and changes it only through the field's
// own steps and clamp, like a player would.
#include "spin_field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "spin_field_widget.h"

namespace {

class SpinFieldAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
public:
    explicit SpinFieldAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // --- One object in the window ----------------------------------------------------------
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(field()->parentWidget());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QRect rect() const override {
        return QRect(field()->mapToGlobal(QPoint(0, 0)), field()->size());
    }
    // What the edit box itself tells of its focus, caret and selection stays unsaid: it is no
    // object of the window, and the field tells the focus and the value as its own.
    bool isValid() const override { return QAccessibleWidget::isValid() && widget() == field(); }

    // The name holds the label's text, so the label (a buddy, for the expected values) is no
    // relation: a screen reader would read it twice.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(QAccessible::Relation(match & ~QAccessible::Label));
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: return field()->accessibleName();
            case QAccessible::Description: return field()->accessibleDescription();
            case QAccessible::Value: return field()->text();
            default: return QAccessibleWidget::text(t);
        }
    }

    // --- Value --------------------------------------------------------------------------------
    QVariant currentValue() const override { return qlonglong(field()->shown().value); }
    // A closed field, as after a throw, refuses a value as it refuses the player's keys.
    void setCurrentValue(const QVariant& value) override {
        if (field()->isEnabled()) field()->setValue(value.toLongLong());
    }
    QVariant maximumValue() const override { return qlonglong(field()->shown().upper); }
    QVariant minimumValue() const override { return qlonglong(field()->shown().lower); }
    QVariant minimumStepSize() const override { return qlonglong(field()->shown().step); }

    // --- Actions --------------------------------------------------------------------------------
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames()
               << QAccessibleActionInterface::increaseAction()
               << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString& action) override {
        if (!field()->isEnabled()) return;
        if (action == QAccessibleActionInterface::increaseAction())
            field()->step(true);
        else if (action == QAccessibleActionInterface::decreaseAction())
            field()->step(false);
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == QAccessibleActionInterface::increaseAction()) return {QStringLiteral("Up")};
        if (action == QAccessibleActionInterface::decreaseAction()) return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // --- Text, the edit box's -------------------------------------------------------------------
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + edit()->selectionLength();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(edit()->font());
        const QString shown = edit()->text();
        const int left = edit()->contentsMargins().left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect inEdit(left, 0, metrics.horizontalAdvance(shown.mid(offset, 1)), edit()->height());
        return inEdit.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    SpinFieldWidget* field() const {
        if (auto* field = qobject_cast<SpinFieldWidget*>(widget())) return field;
        return static_cast<SpinFieldWidget*>(widget()->parentWidget());
    }
    QLineEdit* edit() const { return field()->editor(); }
};

QAccessibleInterface* spinFieldAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("SpinFieldWidget")) return new SpinFieldAccessible(widget);
    // A field's only edit box is its editor, which is asked for from its construction on.
    if (className == QLatin1String("QLineEdit") && qobject_cast<SpinFieldWidget*>(widget->parentWidget()))
        return new SpinFieldAccessible(widget);
    return nullptr;
}

}  // namespace

void installSpinFieldAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(spinFieldAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
