/*
 * Replaces Qt's accessible interfaces of the application object and of tool bars with ones that
 * skip invisible children. The installed factory picks the objects, and the template's count,
 * access by index and index search all use the same filtered list, so they agree with each other.
 */
#include "AccessibleTree.h"
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Qt's own accessible interface of an object, with the children that do not show left out.
template <class Base>
class ShowingChildren : public Base {
public:
    using Base::Base;

    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = shown();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // Built anew on every call, so it follows children as they show and hide. Indexes count
    // showing children only: of A, hidden B and C, C has index 1.
    QList<QAccessibleInterface*> shown() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0, count = Base::childCount(); i < count; ++i) {
            QAccessibleInterface* child = Base::child(i);
            if (child && !child->state().invisible)
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* showingOnly(const QString& className, QObject* object)
{
    if (className == "QApplication"_L1 && object == qApp)
        return new ShowingChildren<QAccessibleApplication>();
    // A bar is read by its caption, as Qt reads a tool bar.
    if (className == "ToolBarWindow"_L1) {
        auto* bar = static_cast<QWidget*>(object);
        return new ShowingChildren<QAccessibleWidget>(bar, QAccessible::ToolBar, bar->windowTitle());
    }
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

void AfxLeaveHiddenOutOfAccessibleTree() { QAccessible::installFactory(showingOnly); }
