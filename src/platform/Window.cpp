#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/Refusal.h"
#include "platform/Strings.h"

namespace {

using Type = WindowEvent::Type;

constexpr int kSmallestWidth = 270;
constexpr int kSmallestHeight = 480;
constexpr int kSmallestMappedBlock = 1 << 20;
constexpr float kShareOfDesktop = 0.92f;

Window::Pixels FitToDesktop(int width, int height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || height <= desktop.h) return {width, height};
    const int fitted = static_cast<int>(desktop.h * kShareOfDesktop);
    return {width * fitted / height, fitted};
}

std::optional<Type> KeyType(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: return Type::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Type::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(Type::Escape);
        default: return {};
    }
}

// SDL reports the first finger as a mouse too, so the mouse's events serve both.
std::optional<WindowEvent> Translate(const SDL_Event& event, float pixelsPerPoint) {
    const auto at = [&](Type type, int x, int y) { return WindowEvent{type, x * pixelsPerPoint, y * pixelsPerPoint}; };
    switch (event.type) {
        case SDL_QUIT: return WindowEvent{Type::Quit};
        case SDL_MOUSEMOTION: return at(Type::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return at(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                      event.button.y);
        case SDL_MOUSEWHEEL: {
            WindowEvent wheel = at(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
        case SDL_KEYDOWN:
            if (const auto type = KeyType(event.key)) return WindowEvent{*type};
            return {};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowEvent{Type::FocusGained};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowEvent{Type::FocusLost};
            return {};
        default: return {};
    }
}

// SDL falls back on a driver that shows nothing, which is only wanted when asked for.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Merely trying Wayland where there is none makes its library print an error of its own.
void PreferX11() {
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // Without a graphics chip textures are plain memory. Left to itself, the allocator learns to keep freed ones.
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    PreferX11();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw platform::RefusedStart(platform::Refusal::NoDisplay,
                                     fmt::format("there is no display to open a window on: {}", SDL_GetError()));
    if (!options.offscreen && ShowsNothing()) {
        Close();
        throw platform::RefusedStart(platform::Refusal::NoDisplay, "there is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Pixels size =
        options.offscreen ? Pixels{options.width, options.height} : FitToDesktop(options.width, options.height);
    const Uint32 hidden = options.offscreen ? 0 : SDL_WINDOW_HIDDEN;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | hidden);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SDL_GetError();
        Close();
        throw platform::RefusedStart(platform::Refusal::NoOpenGl,
                                     fmt::format("OpenGL ES 3 is not available: {}", reason));
    }
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Window::~Window() {
    Close();
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// The message box grows as wide as its longest line, at about 7 pixels a letter and 11 at most. Its lines are made
// short enough for the screen, and not so long that they are hard to read.
constexpr int kLetterPixels = 11;
constexpr float kShareOfScreen = 0.9f;
constexpr int kFewestColumns = 20;
constexpr int kMostColumns = 80;
constexpr int kAttempts = 10;
constexpr int kBetweenAttemptsMilliseconds = 100;
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The process group of the box that is up, for the handler of a signal, which can reach nothing else.
volatile sig_atomic_t boxGroup = 0;

// A signal that would end the game ends its box first, and then the game as it would have.
void EndWithTheBox(int signal) {
    if (boxGroup > 0) kill(-boxGroup, SIGKILL);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// The box's own process leads a group of its own, which also holds the process that SDL forks to show the box and
// waits for. Whatever ends one of them, or the game, ends the whole group.
[[noreturn]] void ShowInThisProcess(pid_t game, const std::string& title, const std::string& text) {
    setpgid(0, 0);
    for (const int signal : kEndingSignals) std::signal(signal, [](int) { kill(0, SIGKILL); });
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) _exit(0);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // On the display that a window would open on, or on none.
    PreferX11();
    // The display may turn a connection away for a moment, as when many clients come and go.
    bool isUp = false;
    for (int attempt = 0; attempt < kAttempts && !isUp; ++attempt) {
        if (attempt > 0) SDL_Delay(kBetweenAttemptsMilliseconds);
        isUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!isUp || ShowsNothing()) _exit(0);
    SDL_Rect screen{.w = kMostColumns * kLetterPixels};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int columns =
        std::clamp(static_cast<int>(screen.w * kShareOfScreen) / kLetterPixels, kFewestColumns, kMostColumns);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Strings::Wrap(text, columns).c_str(), nullptr);
    _exit(0);
}

}  // namespace

void Window::ShowMessage(const std::string& title, const std::string& text) {
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box < 0) return;
    if (box == 0) ShowInThisProcess(game, title, text);
    // Here too, so that the group is there before a signal comes.
    setpgid(box, box);
    boxGroup = box;
    struct sigaction ending = {};
    ending.sa_handler = EndWithTheBox;
    struct sigaction before[std::size(kEndingSignals)];
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &ending, &before[i]);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &before[i], nullptr);
    boxGroup = 0;
}

int Window::GraphicsMemoryMegabytes() {
    return SDL_GetSystemRAM() / 2;
}

void Window::SetIcon(const std::filesystem::path& png) {
    SDL_Surface* icon = IMG_Load(png.c_str());
    if (!icon) throw std::runtime_error(fmt::format("Cannot read {}: {}", png.string(), SDL_GetError()));
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::Show() {
    SDL_ShowWindow(window_);
}

void Window::Raise() {
    SDL_ShowWindow(window_);
    if (IsMinimised()) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

Window::Pixels Window::PixelSize() const {
    Pixels size{};
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
}

std::vector<WindowEvent> Window::PollEvents(int waitMilliseconds) {
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    int points = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    const float pixelsPerPoint = static_cast<float>(PixelSize().width) / static_cast<float>(std::max(points, 1));

    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = Translate(event, pixelsPerPoint)) events.push_back(std::move(*translated));
    return events;
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}
