/*
 * Keeps a view's focus policy in step with its model's row count, refreshing it whenever rows are
 * inserted, removed or reset.
 */
#include "FilledStops.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

namespace qo::gui {

void StopOnlyWhenFilled(QAbstractItemView* view)
{
    QAbstractItemModel* rows = view->model();
    const auto follow = [view, rows] { view->setFocusPolicy(rows->rowCount() > 0 ? Qt::StrongFocus : Qt::NoFocus); };
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, view, follow);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, view, follow);
    QObject::connect(rows, &QAbstractItemModel::modelReset, view, follow);
    // Sets the policy for the rows already present.
    follow();
}

} // namespace qo::gui
