#pragma once

#include "common/Records.h"
#include "platform/widgets/Grid.h"

namespace graph {

/// An editable list of a well's items, whose types are chosen from a drop-down list in the first column.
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

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class TypeEditor;

    void WriteHeadings();
    void OpenTypeEditor(const QModelIndex& cell);

    Kind kind = CompletionItems;
};

}  // namespace graph
