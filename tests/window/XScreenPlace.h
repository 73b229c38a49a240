#pragma once
// Where a window stands on an X screen: the window manager places it, so only the X server
// knows. For the tests that compare what a window draws with what the screen shows.

#include <QPoint>
#include <qwindowdefs.h>

#include <cstdlib>
#include <xcb/xcb.h>

// The window's top-left corner in screen coordinates; (-1, -1) when the server did not say.
inline QPoint placeOnScreen(WId window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    QPoint place(-1, -1);
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, xcb_window_t(window), root, 0, 0), nullptr);
        if (reply) {
            place = QPoint(reply->dst_x, reply->dst_y);
            std::free(reply);
        }
    }
    xcb_disconnect(connection);
    return place;
}
