// The baseline of kelvar's start-up benchmark: a bare GTK window of a given size, made and shown
// with nothing in it (no menu, no dialog, no board), so that GTK's own start can be told apart
// from the program's. It runs until it is killed.
//   plain_window [WIDTH HEIGHT]
#include <gtk/gtk.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!gtk_init_check(&argc, &argv))
        return 1;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Plain");
    if (argc >= 3)
        gtk_window_set_default_size(GTK_WINDOW(window), std::atoi(argv[1]), std::atoi(argv[2]));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show(window);
    gtk_main();
    return 0;
}
