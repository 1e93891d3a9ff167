#pragma once

// What a window manager does to a window, done from a connection of its own to an X server
// that has none: geometries it imposes, the state it announces, and a way to wait until the
// program has seen all of it and answered.

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QWidget>

class CFakeWindowManager : public QAbstractNativeEventFilter {
public:
    enum State { Normal, Maximised, FullScreen };

    CFakeWindowManager() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_state = Atom("_NET_WM_STATE");
        m_maxV = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
        m_maxH = Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        m_full = Atom("_NET_WM_STATE_FULLSCREEN");
        m_ping = Atom("TESSARO_TEST_PING");
        m_motif = Atom("_MOTIF_WM_HINTS");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CFakeWindowManager() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_disconnect(m_c);
    }
    bool Connected() const { return !xcb_connection_has_error(m_c) && m_ping != XCB_ATOM_NONE; }

    // The state as the window manager announces it, in the property the program watches.
    void SetState(QWidget* w, State state)
    {
        std::vector<xcb_atom_t> atoms;
        if (state == Maximised)
            atoms = {m_maxV, m_maxH};
        else if (state == FullScreen)
            atoms = {m_full};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, Window(w), m_state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
        xcb_flush(m_c);
    }
    // Position and size of the window (no frame: nothing draws one here).
    void Configure(QWidget* w, const QRect& r)
    {
        const uint32_t values[] = {uint32_t(r.x()), uint32_t(r.y()), uint32_t(r.width()), uint32_t(r.height())};
        xcb_configure_window(
            m_c, Window(w),
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(m_c);
    }
    void Move(QWidget* w, QPoint p)
    {
        const uint32_t values[] = {uint32_t(p.x()), uint32_t(p.y())};
        xcb_configure_window(m_c, Window(w), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        xcb_flush(m_c);
    }
    // The geometry the server holds for the window, as a window manager reads it.
    QRect Geometry(QWidget* w)
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, Window(w)), nullptr), &free);
        return g ? QRect(g->x, g->y, g->width, g->height) : QRect();
    }
    // The window's Motif hints (flags, functions, decorations), empty when it set none.
    std::vector<uint32_t> MotifHints(QWidget* w)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, Window(w), m_motif, XCB_ATOM_ANY, 0, 5), nullptr),
            &free);
        if (!r || r->format != 32)
            return {};
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
        return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
    }

    // Returns once the program has taken in everything sent so far and whatever it did about
    // it has come back from the server, rounds times over (an answer may bring an answer).
    // False when the program did not see it within the bound.
    bool Settle(QWidget* w, int rounds = 4)
    {
        for (int i = 0; i < rounds; ++i) {
            // The program's own requests (its timers first) reach the server before the ping.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                xcb_connection_t* const own = x11->connection();
                free(xcb_get_input_focus_reply(own, xcb_get_input_focus(own), nullptr));
            }
            const int sent = ++m_pingsSent;
            const uint32_t value = uint32_t(sent);
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, Window(w), m_ping, XCB_ATOM_CARDINAL, 32, 1, &value);
            xcb_flush(m_c);
            if (!QTest::qWaitFor([&] { return m_pingsSeen >= sent; }, 5000))
                return false;
            QCoreApplication::processEvents();
        }
        // And the program's idea of where the window is agrees with the server's.
        return QTest::qWaitFor([&] { return w->geometry() == Geometry(w); }, 5000);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == m_ping)
            ++m_pingsSeen;
        return false;
    }

private:
    static xcb_window_t Window(QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }
    xcb_atom_t Atom(const char* name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> r(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr), &free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* m_c;
    xcb_atom_t m_state = XCB_ATOM_NONE, m_maxV = XCB_ATOM_NONE, m_maxH = XCB_ATOM_NONE, m_full = XCB_ATOM_NONE;
    xcb_atom_t m_ping = XCB_ATOM_NONE, m_motif = XCB_ATOM_NONE;
    int m_pingsSent = 0;
    int m_pingsSeen = 0;
};
