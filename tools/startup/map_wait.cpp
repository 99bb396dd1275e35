// Starts a program and prints the microseconds from the fork to the moment
// the X server maps its first top-level window, then ends the program.
// Listening on the root window before the fork means no map can be missed,
// and the server's event is the moment the window appears, not a poll.
//
//   map-wait TIMEOUT_MS PROGRAM [ARGS...]
//
// Exit status 0 with the time on stdout; 1 on a timeout or an early exit.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

struct Free {
  void operator()(void* p) const { std::free(p); }
};

// The server has created a window, so it is mapped on its own first map, not
// on a window manager's reparenting.
bool IsTopLevelMap(const xcb_generic_event_t& event, xcb_window_t root) {
  if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
  const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
  return map.event == root && !map.override_redirect;
}

// Waits for the map or the timeout; false when the child ended first.
bool WaitForMap(xcb_connection_t* c, xcb_window_t root, pid_t child, Clock::time_point deadline) {
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (std::unique_ptr<xcb_generic_event_t, Free> e{xcb_poll_for_event(c)}) {
      if (IsTopLevelMap(*e, root)) return true;
    }
    if (xcb_connection_has_error(c)) return false;
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 50)) + 1);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: map-wait TIMEOUT_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const long timeoutMs = std::strtol(argv[1], nullptr, 10);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "map-wait: cannot open the display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t cookie =
      xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
  if (std::unique_ptr<xcb_generic_error_t, Free> error{xcb_request_check(c, cookie)}) {
    std::fprintf(stderr, "map-wait: cannot watch the root window\n");
    return 2;
  }

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::perror("map-wait: exec");
    _exit(127);
  }
  const bool mapped = WaitForMap(c, root, child, start + std::chrono::milliseconds(timeoutMs));
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  xcb_disconnect(c);
  if (!mapped) {
    std::fprintf(stderr, "map-wait: %s mapped no window\n", argv[2]);
    return 1;
  }
  std::printf("%lld\n", static_cast<long long>(elapsed.count()));
  return 0;
}
