// A drag source as a file manager is one: a small window titled "File drag source" that hands
// out the file given on its command line as a text/uri-list, over the X display's own drag and
// drop protocol, to whatever window the pointer drops it on. The scenarios press the pointer on it
// and move it away; it ends once the drag has ended, with 0 when the drop was taken.
#include <gtk/gtk.h>

#include <cstdio>

namespace {

struct Drag {
    gchar* uri = nullptr;
    int exitCode = 1;
};

void onDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer drag)
{
    gchar* uris[] = {static_cast<Drag*>(drag)->uri, nullptr};
    gtk_selection_data_set_uris(data, uris);
}

gboolean onDragFailed(GtkWidget*, GdkDragContext*, GtkDragResult, gpointer)
{
    gtk_main_quit();
    return TRUE;
}

void onDragEnd(GtkWidget*, GdkDragContext* context, gpointer drag)
{
    if (gdk_drag_drop_succeeded(context))
        static_cast<Drag*>(drag)->exitCode = 0;
    gtk_main_quit();
}

} // namespace

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    GFile* file = g_file_new_for_commandline_arg(argv[1]);
    Drag drag{g_file_get_uri(file)};
    g_object_unref(file);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "File drag source");
    gtk_window_set_default_size(GTK_WINDOW(window), 120, 80);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), area);
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_add_uri_targets(area);
    g_signal_connect(area, "drag-data-get", G_CALLBACK(onDataGet), &drag);
    g_signal_connect(area, "drag-end", G_CALLBACK(onDragEnd), &drag);
    g_signal_connect(area, "drag-failed", G_CALLBACK(onDragFailed), &drag);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    g_free(drag.uri);
    return drag.exitCode;
}
