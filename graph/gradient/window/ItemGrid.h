#pragma once

#include <utility>

#include "common/Records.h"
#include "platform/widgets/Grid.h"

namespace graph {

/// An editable list of a well's items, whose types are chosen from a drop-down list in the first column. The columns
/// share the width equally, except that the first is never narrower than its widest type needs in the editor; its
/// minimum size keeps that and every heading whole.
class ItemGrid : public platform::StringGrid {
    Q_OBJECT

public:
    enum Kind {
        /// Type, depth, "To", depth: casing, perforations and the like. A new grid is of this kind.
        CompletionItems,
        /// Type and one text: fluid levels, times, the well's depth.
        FurtherItems,
    };

    explicit ItemGrid(QWidget* parent = nullptr);

    /// Call it before the grid is filled.
    void SetKind(Kind newKind);

    /// First stores what the user is typing.
    ItemTable Items();
    void SetItems(const ItemTable& items);

    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TypeEditor;

    void WriteHeadings();
    void OpenTypeEditor(const QModelIndex& cell);
    /// Measures the types in their editor, with this grid's style and font, and sizes the columns anew.
    void FitColumns();
    /// The narrowest that column 0 and each of the others may be, in pixels.
    std::pair<int, int> NarrowestColumns() const;
    void ShareWidth();

    Kind kind = CompletionItems;
    /// What the editor needs to show the widest type, with the cell's grid line, in pixels.
    int typeWidth = 0;
};

}  // namespace graph
