/*
 * Takes a snapshot of a display's windows over xcb without blocking past a deadline. ReadWindows
 * works in stages, each needing the answers of the one before: atoms, then the window list, then
 * five properties for each window. In a stage the requests are queued together and their replies
 * collected afterwards through one CReplyWaiter, whose TimedOut flag is checked before the results
 * are used. The small functions ahead of the class turn raw property replies into strings, window
 * lists and numbers, and give an empty result for a reply that is missing or of the wrong type.
 */
#include "ui/shell/X11WindowReader.h"

#include "core/collection/Encoding.h"
#include "core/collection/Utf8.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

namespace {

// Bounds of what is read: a desktop with more windows than this is not a desktop a person
// uses, and a title longer than this is no page title.
constexpr std::uint32_t MaxWindows = 1024;
// Property lengths are asked for in 32-bit words, so 128 words are 512 bytes and 64 words are 256.
// BytesOf drops a longer text whole rather than cutting it.
constexpr std::uint32_t MaxTitleWords = 1024; // 4 KiB
constexpr std::uint32_t MaxClassWords = 128;
constexpr std::uint32_t MaxMachineWords = 64;

// xcb allocates replies with malloc and leaves them to the caller, so they must go back through
// free, not delete.
struct CFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using CReply = std::unique_ptr<T, CFreeReply>;

// Indexes AtomNames, the cookies and the atoms alike: a new entry needs its name at the same place
// in AtomNames, and AtomCount has to stay last because it sizes the arrays.
enum EAtom : std::size_t {
    NetClientList,
    NetClientListStacking,
    NetActiveWindow,
    NetWmName,
    NetWmPid,
    Utf8String,
    CompoundText,
    AtomCount
};
constexpr std::array<std::string_view, AtomCount> AtomNames = {
    "_NET_CLIENT_LIST",   "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW", "_NET_WM_NAME",
    "_NET_WM_PID",        "UTF8_STRING",
    "COMPOUND_TEXT"};

// Sends the requests queued so far and waits for the reply to one of them until the deadline. Sets
// timedOut when the display did not answer in time or the connection broke; a request the server
// refused (a window that has gone away) gives no reply and no time-out.
class CReplyWaiter {
public:
    CReplyWaiter(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline)
        : Connection(connection), Deadline(deadline) {}

    // Once TimedOut is set, later calls return empty without polling again. A caller can therefore
    // wait for a whole batch and check the flag once at its end.
    template <class T> CReply<T> Wait(unsigned int sequence) {
        xcb_flush(Connection);
        while (!TimedOut) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            // Non-zero means the request is settled. A refused one leaves reply null and hands
            // over an error to be freed, so the caller gets an empty pointer while TimedOut stays
            // false. Polling comes before the clock is looked at, so a reply that is already there
            // is still taken after the deadline.
            if (xcb_poll_for_reply(Connection, sequence, &reply, &error) != 0) {
                std::free(error);
                return CReply<T>(static_cast<T*>(reply));
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                Deadline - std::chrono::steady_clock::now());
            if (xcb_connection_has_error(Connection) != 0 || left.count() <= 0) {
                TimedOut = true;
                break;
            }
            // The cast above rounds down, so one millisecond is added to keep the loop from waking
            // just before the deadline: 2.7 ms left counts as 2 and sleeps up to 3. The cap of
            // 1000 keeps the value within int; a longer wait simply goes round the loop again.
            pollfd ready{xcb_get_file_descriptor(Connection), POLLIN, 0};
            ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count() + 1, 1000)));
        }
        return nullptr;
    }

    bool TimedOut = false;

private:
    xcb_connection_t* Connection;
    std::chrono::steady_clock::time_point Deadline;
};

// Only queues the request; the reply is fetched later by its sequence number. Any type is accepted
// here because the readers below check the type themselves.
xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, std::uint32_t words) {
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words);
}

// The bytes of an 8-bit property, or nothing when it is missing, of another format, or longer
// than was asked for.
std::optional<std::string> BytesOf(const xcb_get_property_reply_t* reply) {
    // The server reports a property that is not set as a reply of type None, not as an error.
    if (reply == nullptr || reply->type == XCB_ATOM_NONE || reply->format != 8 ||
        reply->bytes_after != 0)
        return std::nullopt;
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
    return std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply)));
}

// The value length is in bytes, so a list of 20 bytes holds 5 windows. Unlike BytesOf this takes a
// list that was cut off, which leaves the first MaxWindows entries of a longer one.
std::vector<std::uint32_t> WindowsOf(const xcb_get_property_reply_t* reply) {
    if (reply == nullptr || reply->type != XCB_ATOM_WINDOW || reply->format != 32)
        return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4;
    return std::vector<std::uint32_t>(data, data + count);
}

// The length check matters because a property of the right type can still be empty, with no value
// to read.
std::optional<std::uint32_t> CardinalOf(const xcb_get_property_reply_t* reply) {
    if (reply == nullptr || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
}

// A window title as UTF-8. _NET_WM_NAME is UTF-8 by definition. WM_NAME may be UTF-8 too, or
// Latin-1 (type STRING; some programs put UTF-8 there, which is kept as it is), or compound
// text, which is taken only while it is plain ASCII (beyond that it switches character sets
// with escape sequences).
std::string TitleOf(const xcb_get_property_reply_t* netName, const xcb_get_property_reply_t* name,
                    const std::array<xcb_atom_t, AtomCount>& atoms) {
    // BytesOf gives a value only for a reply that exists, so netName may be dereferenced once
    // bytes holds something. A name of another type or with broken UTF-8 falls through to WM_NAME.
    if (std::optional<std::string> bytes = BytesOf(netName);
        bytes && netName->type == atoms[Utf8String] && IsValidUtf8(*bytes))
        return *bytes;
    std::optional<std::string> bytes = BytesOf(name);
    if (!bytes)
        return {};
    if (name->type == atoms[Utf8String])
        return IsValidUtf8(*bytes) ? *bytes : std::string();
    if (name->type == XCB_ATOM_STRING)
        return LegacyToUtf8(*bytes);
    if (name->type == atoms[CompoundText] && std::all_of(bytes->begin(), bytes->end(), [](char c) {
            return c >= ' ' && static_cast<unsigned char>(c) < 0x7F;
        }))
        return *bytes;
    return {};
}

// The array starts zeroed and its last byte is never offered to gethostname, so the name is
// terminated even if it was cut. Empty when the call fails.
std::string HostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return name.data();
}

} // namespace

CX11WindowReader::CX11WindowReader(const char* displayName)
    : Connection(xcb_connect(displayName, &Screen)) {}

CX11WindowReader::~CX11WindowReader() {
    xcb_disconnect(Connection); // also frees a connection that failed
}

// xcb_connect returns an object even when connecting failed, so the error state has to be asked
// for as well as the pointer.
bool CX11WindowReader::IsConnected() const {
    return Connection != nullptr && xcb_connection_has_error(Connection) == 0;
}

std::optional<std::vector<CDesktopWindow>>
CX11WindowReader::ReadWindows(std::chrono::steady_clock::time_point deadline) {
    if (!IsConnected())
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(Connection));
    for (int i = 0; i < Screen && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return std::nullopt;
    const xcb_window_t root = screens.data->root;
    CReplyWaiter waiter(Connection, deadline);

    // Atoms that do not exist yet are not made: a missing one means nobody set that property.
    std::array<xcb_intern_atom_cookie_t, AtomCount> atomCookies{};
    // All names are sent before the first reply is awaited, which costs about one round trip
    // instead of one for each atom.
    for (std::size_t i = 0; i < AtomCount; ++i) {
        atomCookies[i] = xcb_intern_atom(
            Connection, 1, static_cast<std::uint16_t>(AtomNames[i].size()), AtomNames[i].data());
    }
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (std::size_t i = 0; i < AtomCount; ++i) {
        auto reply = waiter.Wait<xcb_intern_atom_reply_t>(atomCookies[i].sequence);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    // An unanswered atom looks like one that does not exist, so the flag must be checked before
    // the atoms are relied on.
    if (waiter.TimedOut)
        return std::nullopt;

    std::vector<std::uint32_t> clients;
    std::vector<std::uint32_t> stacking;
    std::uint32_t active = 0;
    bool haveClientList = false;
    if (atoms[NetClientList] != XCB_ATOM_NONE) {
        const auto listCookie = AskProperty(Connection, root, atoms[NetClientList], MaxWindows);
        const auto stackingCookie =
            AskProperty(Connection, root, atoms[NetClientListStacking], MaxWindows);
        const auto activeCookie = AskProperty(Connection, root, atoms[NetActiveWindow], 1);
        auto list = waiter.Wait<xcb_get_property_reply_t>(listCookie.sequence);
        auto stack = waiter.Wait<xcb_get_property_reply_t>(stackingCookie.sequence);
        auto activeReply = waiter.Wait<xcb_get_property_reply_t>(activeCookie.sequence);
        // Judged by the type and not by the number of entries: a window manager with no windows
        // open has an empty list, and that must not lead to the fallback below.
        haveClientList = list && list->type == XCB_ATOM_WINDOW;
        clients = WindowsOf(list.get());
        stacking = WindowsOf(stack.get());
        const std::vector<std::uint32_t> activeList = WindowsOf(activeReply.get());
        active = activeList.empty() ? 0 : activeList.front();
    }
    if (!haveClientList && !waiter.TimedOut) {
        // No window manager keeps a list: the mapped top-level windows, bottom first.
        auto tree = waiter.Wait<xcb_query_tree_reply_t>(xcb_query_tree(Connection, root).sequence);
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            const int count =
                std::min(xcb_query_tree_children_length(tree.get()), static_cast<int>(MaxWindows));
            std::vector<xcb_get_window_attributes_cookie_t> cookies;
            for (int i = 0; i < count; ++i)
                cookies.push_back(xcb_get_window_attributes(Connection, children[i]));
            // Override-redirect windows are those the window manager is told to leave alone, such
            // as menus and tooltips, so they are passed over together with unmapped ones. The
            // server lists children bottom first, and the copy into stacking relies on that order.
            for (int i = 0; i < count; ++i) {
                auto attributes = waiter.Wait<xcb_get_window_attributes_reply_t>(
                    cookies[static_cast<std::size_t>(i)].sequence);
                if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                    attributes->override_redirect == 0)
                    clients.push_back(children[i]);
            }
        }
        stacking = clients;
    }
    if (waiter.TimedOut)
        return std::nullopt;
    if (clients.size() > MaxWindows)
        clients.resize(MaxWindows);

    const std::vector<std::uint32_t> order = OrderByActivity(clients, stacking, active);
    struct SCookies {
        xcb_get_property_cookie_t Class, NetName, Name, Pid, Machine;
    };
    std::vector<SCookies> cookies;
    cookies.reserve(order.size());
    // Five requests for each window are queued before any reply is read: 20 windows make 100
    // requests but not 100 round trips. Where an atom is None the server refuses the request, and
    // that property simply reads as missing.
    for (std::uint32_t window : order) {
        cookies.push_back(
            {AskProperty(Connection, window, XCB_ATOM_WM_CLASS, MaxClassWords),
             AskProperty(Connection, window, atoms[NetWmName], MaxTitleWords),
             AskProperty(Connection, window, XCB_ATOM_WM_NAME, MaxTitleWords),
             AskProperty(Connection, window, atoms[NetWmPid], 1),
             AskProperty(Connection, window, XCB_ATOM_WM_CLIENT_MACHINE, MaxMachineWords)});
    }
    const std::uint32_t ownPid = static_cast<std::uint32_t>(::getpid());
    const std::string ownHost = HostName();
    std::vector<CDesktopWindow> windows;
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto windowClass = waiter.Wait<xcb_get_property_reply_t>(cookies[i].Class.sequence);
        auto netName = waiter.Wait<xcb_get_property_reply_t>(cookies[i].NetName.sequence);
        auto name = waiter.Wait<xcb_get_property_reply_t>(cookies[i].Name.sequence);
        auto pid = waiter.Wait<xcb_get_property_reply_t>(cookies[i].Pid.sequence);
        auto machine = waiter.Wait<xcb_get_property_reply_t>(cookies[i].Machine.sequence);
        // Time running out here discards the windows already read too, so a caller never mistakes
        // part of a list for all of it.
        if (waiter.TimedOut)
            return std::nullopt;
        // A window that went away between the list and now answers nothing at all.
        if (!windowClass)
            continue;
        CDesktopWindow window;
        window.Id = order[i];
        // WM_CLASS holds two strings, each ended by a zero byte. For "editor\0Editor\0" split is 6
        // and end is 13, so the class is the 13 - 6 - 1 = 6 characters from position 7. Without a
        // zero byte the whole value becomes the instance and the class stays empty.
        if (std::optional<std::string> bytes = BytesOf(windowClass.get())) {
            const std::size_t split = bytes->find('\0');
            window.Instance = bytes->substr(0, split);
            if (split != std::string::npos) {
                const std::size_t end = bytes->find('\0', split + 1);
                window.Class = bytes->substr(split + 1, end == std::string::npos ? std::string::npos
                                                                                 : end - split - 1);
            }
        }
        window.Title = TitleOf(netName.get(), name.get(), atoms);
        const std::optional<std::string> host = BytesOf(machine.get());
        // A process id means something only on its own machine, so a window of another host with
        // the same number is not ours. A window that names no host is judged by the id alone; one
        // without an id never matches.
        window.Ours = CardinalOf(pid.get()) == ownPid && (!host || *host == ownHost);
        windows.push_back(std::move(window));
    }
    return windows;
}

} // namespace qv
