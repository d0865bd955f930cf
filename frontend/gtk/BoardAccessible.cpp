// The area, its table and the cells as GObject types. The table keeps what it last told of each
// cell and compares after each change, so that a reader hears only what is new; cells are made
// again only when the board's size changes.
#include "frontend/gtk/BoardAccessible.h"

#include "board/AppState.h"
#include "board/CellNames.h"

#include <gtk/gtk-a11y.h>

#include <string>

namespace {

// GObject needs the parent instance as the first member and zero-fills the rest, so a new area
// starts with no table and no pending refresh. The state is borrowed from the caller of
// newBoardArea.
struct KelvarBoardArea {
    GtkDrawingArea parent;
    const kelvar::AppState* state;
    AtkObject* accessible; // weak: the table while a reader holds it
    guint refresh;         // the pending idle refresh's source
};
struct KelvarBoardAreaClass {
    GtkDrawingAreaClass parent;
};

// The array owns one reference to each cell. The cell at a row and column has index row * columns
// + column, and every index calculation below relies on that order.
struct KelvarBoardAccessible {
    GtkWidgetAccessible parent;
    GPtrArray* cells; // row by row
    int rows;
    int columns;
};
struct KelvarBoardAccessibleClass {
    GtkWidgetAccessibleClass parent;
};

// What a cell was last told as; the name is the AtkObject's own.
struct KelvarCellAccessible {
    // focused, locked and wrong are changed through tell, which also notifies; digit is stored
    // silently and only decides whether the cell counts as focusable.
    AtkObject parent;
    int row;
    int column;
    gboolean digit;
    gboolean focused;
    gboolean locked;
    gboolean wrong;
};
struct KelvarCellAccessibleClass {
    AtkObjectClass parent;
};

GType kelvar_board_area_get_type();
GType kelvar_board_accessible_get_type();
GType kelvar_cell_accessible_get_type();

// Declared ahead because the type macros below name these functions before their definitions.
void kelvar_board_accessible_table_init(AtkTableIface* iface);
void kelvar_cell_accessible_component_init(AtkComponentIface* iface);

// Each macro also defines the parent class pointer through which the overrides below call the
// inherited behaviour.
G_DEFINE_TYPE(KelvarBoardArea, kelvar_board_area, GTK_TYPE_DRAWING_AREA)
G_DEFINE_TYPE_WITH_CODE(KelvarBoardAccessible, kelvar_board_accessible, GTK_TYPE_WIDGET_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, kelvar_board_accessible_table_init))
G_DEFINE_TYPE_WITH_CODE(KelvarCellAccessible, kelvar_cell_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, kelvar_cell_accessible_component_init))

KelvarBoardArea* areaOf(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_CAST(object, kelvar_board_area_get_type(), KelvarBoardArea);
}
KelvarBoardAccessible* tableOf(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_CAST(object, kelvar_board_accessible_get_type(), KelvarBoardAccessible);
}
KelvarCellAccessible* cellOf(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_CAST(object, kelvar_cell_accessible_get_type(), KelvarCellAccessible);
}

// Null when the widget is gone, when the area has no state, or when the state has no current
// board. The board is looked up afresh on each call because the state may have replaced it since.
const kelvar::Board* boardOf(KelvarBoardAccessible* table)
{
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(table));
    const kelvar::AppState* state = widget ? areaOf(widget)->state : nullptr;
    return state ? state->currentBoard.get() : nullptr;
}

// --- the cells ---

void kelvar_cell_accessible_init(KelvarCellAccessible*) {}

// Adds to the set that the parent class returns, and hands that reference on to the caller. The
// flags come from the last refresh, not from the board, so the answer agrees with the changes
// already announced.
AtkStateSet* cellStates(AtkObject* object)
{
    AtkStateSet* states = ATK_OBJECT_CLASS(kelvar_cell_accessible_parent_class)->ref_state_set(object);
    const KelvarCellAccessible* cell = cellOf(object);
    for (const AtkStateType always :
         {ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_ENABLED, ATK_STATE_SENSITIVE})
        atk_state_set_add_state(states, always);
    const std::pair<gboolean, AtkStateType> held[] = {{cell->digit, ATK_STATE_FOCUSABLE},
                                                      {cell->focused, ATK_STATE_FOCUSED},
                                                      {cell->locked, ATK_STATE_READ_ONLY},
                                                      {cell->wrong, ATK_STATE_INVALID_ENTRY}};
    for (const auto& [on, state] : held)
        if (on)
            atk_state_set_add_state(states, state);
    return states;
}

// Must agree with the order in which tableChild serves the cells: in a table of 10 columns, row 2,
// column 3 is index 23. A cell without a parent has no index and gives -1.
int cellIndex(AtkObject* object)
{
    const KelvarCellAccessible* cell = cellOf(object);
    AtkObject* parent = atk_object_get_parent(object);
    return parent ? cell->row * tableOf(parent)->columns + cell->column : -1;
}

void kelvar_cell_accessible_class_init(KelvarCellAccessibleClass* klass)
{
    AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
    object->ref_state_set = cellStates;
    object->get_index_in_parent = cellIndex;
}

// The cell's place: the table's, moved by the cell's rectangle on the board.
void cellExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    *x = *y = *width = *height = 0;
    // The rectangle starts as zeros, so each early return below reports an empty one.
    AtkObject* parent = atk_object_get_parent(ATK_OBJECT(component));
    if (!parent)
        return;
    KelvarBoardAccessible* table = tableOf(parent);
    const kelvar::Board* board = boardOf(table);
    const KelvarCellAccessible* cell = cellOf(component);
    // The cells follow the board only at the next refresh. Until then a smaller board may lack
    // this cell's row or column, and cellRect must not be asked for it.
    if (!board || cell->row >= board->rowCount || cell->column >= board->columnCount)
        return;
    // The table's origin arrives in the coordinate system asked for, so adding the cell's offset
    // is enough for each of them. The table's width and height are then overwritten with the
    // cell's.
    atk_component_get_extents(ATK_COMPONENT(parent), x, y, width, height, coords);
    const kelvar::Rect rect =
        board->cellRect({static_cast<std::int16_t>(cell->row), static_cast<std::int16_t>(cell->column)});
    *x += rect.left;
    *y += rect.top;
    *width = rect.width();
    *height = rect.height();
}

void kelvar_cell_accessible_component_init(AtkComponentIface* iface)
{
    iface->get_extents = cellExtents;
}

// --- the table ---

void kelvar_board_accessible_init(KelvarBoardAccessible* table)
{
    // With this free function the array drops its reference to a cell whenever the cell is
    // removed, as remakeCells relies on.
    table->cells = g_ptr_array_new_with_free_func(g_object_unref);
}

void tableFinalize(GObject* object)
{
    g_ptr_array_unref(tableOf(object)->cells);
    G_OBJECT_CLASS(kelvar_board_accessible_parent_class)->finalize(object);
}

void refreshTable(KelvarBoardAccessible* table);

// Runs when the accessible is made for the widget. The parent class goes first; the refresh comes
// last, so the reader finds the cells in place from the start.
void tableInitialize(AtkObject* object, gpointer widget)
{
    ATK_OBJECT_CLASS(kelvar_board_accessible_parent_class)->initialize(object, widget);
    atk_object_set_role(object, ATK_ROLE_TABLE);
    atk_object_set_name(object, kelvar::boardName().c_str());
    KelvarBoardArea* area = areaOf(widget);
    area->accessible = object;
    // Clears the area's pointer if the table is destroyed first, so later board changes find no
    // table and do nothing.
    g_object_add_weak_pointer(G_OBJECT(object), reinterpret_cast<gpointer*>(&area->accessible));
    refreshTable(tableOf(object));
}

gint tableChildCount(AtkObject* object)
{
    return static_cast<gint>(tableOf(object)->cells->len);
}

AtkObject* tableChild(AtkObject* object, gint index)
{
    const GPtrArray* cells = tableOf(object)->cells;
    if (index < 0 || static_cast<guint>(index) >= cells->len)
        return nullptr;
    // The caller receives a reference of its own and must release it; the array keeps its own.
    return ATK_OBJECT(g_object_ref(g_ptr_array_index(cells, index)));
}

void kelvar_board_accessible_class_init(KelvarBoardAccessibleClass* klass)
{
    G_OBJECT_CLASS(klass)->finalize = tableFinalize;
    AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
    object->initialize = tableInitialize;
    object->get_n_children = tableChildCount;
    object->ref_child = tableChild;
}

// The shared bounds check for lookups by row and column; an empty table, 0 by 0, refuses every
// position.
bool onTable(AtkTable* table, gint row, gint column)
{
    const KelvarBoardAccessible* t = tableOf(table);
    return row >= 0 && column >= 0 && row < t->rows && column < t->columns;
}

AtkObject* tableAt(AtkTable* table, gint row, gint column)
{
    return onTable(table, row, column) ? tableChild(ATK_OBJECT(table), row * tableOf(table)->columns + column)
                                       : nullptr;
}

gint tableIndexAt(AtkTable* table, gint row, gint column)
{
    return onTable(table, row, column) ? row * tableOf(table)->columns + column : -1;
}

gint tableRowAt(AtkTable* table, gint index)
{
    const KelvarBoardAccessible* t = tableOf(table);
    // Reverses the index: with 10 columns, 23 gives row 2 here and column 3 in tableColumnAt. In
    // an empty table no index passes the check, so the division by zero columns is never reached.
    return index >= 0 && index < t->rows * t->columns ? index / t->columns : -1;
}

gint tableColumnAt(AtkTable* table, gint index)
{
    const KelvarBoardAccessible* t = tableOf(table);
    return index >= 0 && index < t->rows * t->columns ? index % t->columns : -1;
}

gint tableRows(AtkTable* table)
{
    return tableOf(table)->rows;
}

gint tableColumns(AtkTable* table)
{
    return tableOf(table)->columns;
}

void kelvar_board_accessible_table_init(AtkTableIface* iface)
{
    iface->ref_at = tableAt;
    iface->get_index_at = tableIndexAt;
    iface->get_row_at_index = tableRowAt;
    iface->get_column_at_index = tableColumnAt;
    iface->get_n_rows = tableRows;
    iface->get_n_columns = tableColumns;
}

// A cell per board cell, when the board's size is new.
bool remakeCells(KelvarBoardAccessible* table, int rows, int columns)
{
    // A new board of the same size keeps the cell objects, and refreshTable then announces only
    // the differences. A table starts at 0 by 0, so without a board nothing is made.
    if (rows == table->rows && columns == table->columns)
        return false;
    g_ptr_array_set_size(table->cells, 0);
    table->rows = rows;
    table->columns = columns;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto* cell = cellOf(g_object_new(kelvar_cell_accessible_get_type(), nullptr));
            cell->row = row;
            cell->column = column;
            atk_object_set_role(ATK_OBJECT(cell), ATK_ROLE_TABLE_CELL);
            atk_object_set_parent(ATK_OBJECT(cell), ATK_OBJECT(table));
            // The array takes over the reference from g_object_new, so the cell is not released
            // here.
            g_ptr_array_add(table->cells, cell);
        }
    return true;
}

// The member pointer selects which flag is compared, so one function serves all three states. An
// unchanged flag sends nothing.
void tell(KelvarCellAccessible* cell, gboolean KelvarCellAccessible::*held, AtkStateType state, bool now)
{
    if ((cell->*held != FALSE) == now)
        return;
    // Stored before the notification, so that a listener asking for the states at once gets the
    // new one from cellStates.
    cell->*held = now;
    atk_object_notify_state_change(ATK_OBJECT(cell), state, now);
}

void refreshTable(KelvarBoardAccessible* table)
{
    const kelvar::Board* board = boardOf(table);
    // Without a board the size becomes 0 by 0 and the cells are dropped, so the loop below never
    // runs and never touches the null board.
    const bool remade = remakeCells(table, board ? board->rowCount : 0, board ? board->columnCount : 0);
    KelvarCellAccessible* focused = nullptr;
    for (guint i = 0; i < table->cells->len; ++i) {
        auto* cell = cellOf(g_ptr_array_index(table->cells, i));
        const kelvar::BoardCell shown =
            board->getCell({static_cast<std::int16_t>(cell->row), static_cast<std::int16_t>(cell->column)});
        const std::string name = kelvar::cellName(shown);
        const char* told = atk_object_get_name(ATK_OBJECT(cell));
        // A cell just made has no name yet, hence the null check. Equal names are not set again,
        // since setting one announces a change.
        if (!told || name != told)
            atk_object_set_name(ATK_OBJECT(cell), name.c_str());
        cell->digit = shown.kind == kelvar::DigitCell;
        const bool active = (shown.flags & kelvar::CellActive) != 0;
        // Must be tested before the tell call below, which overwrites the old focused flag. Only a
        // cell that was not active before counts as newly focused.
        if (active && !cell->focused)
            focused = cell;
        tell(cell, &KelvarCellAccessible::focused, ATK_STATE_FOCUSED, active);
        tell(cell, &KelvarCellAccessible::locked, ATK_STATE_READ_ONLY,
             (shown.flags & kelvar::CellLocked) != 0);
        tell(cell, &KelvarCellAccessible::wrong, ATK_STATE_INVALID_ENTRY,
             (shown.flags & (kelvar::HorzError | kelvar::VertError)) != 0);
    }
    // Both signals wait until the loop is done, so a reader that responds by querying the table
    // finds every name and state up to date.
    if (remade)
        g_signal_emit_by_name(table, "model-changed");
    if (focused)
        g_signal_emit_by_name(table, "active-descendant-changed", focused);
}

// --- the area ---

void kelvar_board_area_init(KelvarBoardArea*) {}

// Dispose may run more than once, so each field is cleared after its release. The pending refresh
// holds a bare pointer to the area and must be cancelled here.
void areaDispose(GObject* object)
{
    KelvarBoardArea* area = areaOf(object);
    if (area->refresh)
        g_source_remove(area->refresh);
    area->refresh = 0;
    // The weak pointer's address lies inside the area; left registered, it would be written to
    // when the table died after the area's memory was freed.
    if (area->accessible)
        g_object_remove_weak_pointer(G_OBJECT(area->accessible),
                                     reinterpret_cast<gpointer*>(&area->accessible));
    area->accessible = nullptr;
    G_OBJECT_CLASS(kelvar_board_area_parent_class)->dispose(object);
}

void kelvar_board_area_class_init(KelvarBoardAreaClass* klass)
{
    G_OBJECT_CLASS(klass)->dispose = areaDispose;
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), kelvar_board_accessible_get_type());
}

gboolean refreshArea(gpointer object)
{
    KelvarBoardArea* area = areaOf(object);
    // Cleared first, as this source ends with the return below; a change reported from here on can
    // then schedule another refresh.
    area->refresh = 0;
    if (area->accessible)
        refreshTable(tableOf(area->accessible));
    return G_SOURCE_REMOVE;
}

} // namespace

namespace kelvar {

// The state is kept by pointer and must outlive the area. It is set before the widget is handed
// out, so before a reader can ask for the table.
GtkWidget* newBoardArea(const AppState* state)
{
    GtkWidget* widget = GTK_WIDGET(g_object_new(kelvar_board_area_get_type(), nullptr));
    areaOf(widget)->state = state;
    return widget;
}

// Several changes in one event share one refresh, because a pending source blocks another. High
// idle priority runs ahead of GTK's redraw, which is scheduled just below it.
void boardAreaChanged(GtkWidget* widget)
{
    KelvarBoardArea* area = areaOf(widget);
    // Before the repaint, so that a reader speaks of a cell as it is drawn.
    if (area->accessible && !area->refresh)
        area->refresh = g_idle_add_full(G_PRIORITY_HIGH_IDLE, refreshArea, area, nullptr);
}

} // namespace kelvar
