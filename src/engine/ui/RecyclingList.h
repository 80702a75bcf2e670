#pragma once
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/ScrollList.h"

namespace engine {

// A scrolling list of many equal rows that keeps only about a screen of row nodes: as the list
// scrolls, rows that leave the view are filled again with the items coming in. Rows stand
// `rowHeight` + `spacing` apart, the first `topSpace` below the top.
class RecyclingList : public ScrollList {
 public:
  float rowHeight = 100.0f;
  float topSpace = 30.0f;
  float bottomSpace = 30.0f;
  // Makes one empty row under `content`; shows item `index` in a row.
  std::function<Node*(Node* content)> makeRow;
  std::function<void(Node* row, int index)> fillRow;

  // Sets the number of items and fills the rows in view; the scroll position stays where it can.
  void SetCount(int count);
  int count() const { return count_; }
  // Fills every row in use again (the data behind them changed).
  void Refresh();
  // Destroys every row; the next SetCount makes them again.
  void Clear();
  float LineHeight() const { return rowHeight + spacing; }
  // The offset that puts item `index` at the top of the view (before clamping).
  float OffsetOf(int index) const { return topSpace + LineHeight() * index; }
  void ScrollToItem(int index) { SetOffset(OffsetOf(index)); }
  // The row showing item `index`, or null while it is out of view.
  Node* RowOf(int index) const;
  // Row nodes made so far (a screen's worth plus spares, never one per item).
  int rowsMade() const { return static_cast<int>(rows_.size()); }

  void LateUpdate() override;

 private:
  struct Row {
    Handle<Node> node;
    int index = -1;
  };
  // Puts the rows onto the items in view.
  void Validate(bool force);
  int count_ = 0;
  int first_ = -1;  // first item in view at the last validation
  std::vector<Row> rows_;
};

}  // namespace engine
