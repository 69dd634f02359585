/*
 * Hands ready-made station texts to a Qt view: the headings are read once at construction and fix
 * the column count, while the rows are replaced whole.
 */
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "plan/point_rows.h"

namespace ekscentr {

// The station table's rows, shown by a view: a new table is one reset, not
// a widget item for every cell.
class StationModel : public QAbstractTableModel {
 public:
  explicit StationModel(QObject* parent) : QAbstractTableModel(parent) {
    for (const std::string& head : plan::StationHeads()) heads_ << QString::fromStdString(head);
  }

  void SetRows(std::vector<plan::StationRow> rows) {
    // Swapping the rows inside the reset pair makes the view drop its old indexes and ask for the
    // counts again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    // The table is flat, so a cell given as parent has no rows under it.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(heads_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const plan::StationRow& r = rows_[static_cast<size_t>(index.row())];
    // The order must match plan::StationHeads(), whose size sets the column count: column 2 shows
    // trueLength, and a tenth heading would index past these nine entries.
    const std::string* cells[] = {&r.number, &r.angle,  &r.trueLength, &r.outerX,    &r.outerY,
                                  &r.innerX, &r.innerY, &r.chordOuter, &r.chordInner};
    return QString::fromStdString(*cells[index.column()]);
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    // value() yields an empty string for a section outside the list.
    return heads_.value(section);
  }

 private:
  QStringList heads_;
  std::vector<plan::StationRow> rows_;
};

}  // namespace ekscentr
