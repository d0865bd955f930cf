// The steps of the tests that open the Help menu's dialogs on GTK.
#pragma once

#include "GtkTestSupport.h"

#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/Startup.h"

namespace kelvar {

class GtkHelpTest : public GtkTest {
protected:
    Step whenShown()
    {
        return [this] { return mainWindowShown() && gtk_widget_get_mapped(platform->window.widget()); };
    }
    Step open(CommandId id)
    {
        // The command is queued through soon() because the modal loop it starts would otherwise
        // run inside the step. The step is therefore done before the dialog exists, and the step
        // after it has to poll dialog() itself.
        return [this, id] {
            soon([this, id] { onCommand(*shell, id); });
            return true;
        };
    }
    Step pressEscape()
    {
        return [this] {
            if (!dialog())
                return false;
            GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
            // Freeing the event drops a reference on its window, so the event must hold one of its
            // own.
            event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog()->window())));
            event->key.keyval = GDK_KEY_Escape;
            gtk_widget_event(dialog()->window(), event);
            gdk_event_free(event);
            return true;
        };
    }
    Step exit()
    {
        // An open dialog holds this step back, so one that fails to close runs into the deadline
        // set by play().
        return [this] {
            if (dialog())
                return false;
            onCommand(*shell, IDM_EXIT);
            return true;
        };
    }
};

} // namespace kelvar
