// CMsgBar: the lines of the main frame's error and warning bar ("錯誤和警告"), the program's one
// (CProgramObject<CMsgBar>, null while the frame has no bar). The oldest lines go first once
// kMaxLines are held. The bar's pane listens and shows itself with each line. User-interface
// thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

class CMsgBar {
public:
    static constexpr std::size_t kMaxLines = 500;

    void AddMessage(const std::string& text);
    const std::deque<std::string>& GetLines() const { return m_lines; }
    // Called after every added line; empty to stop.
    void SetListener(std::function<void()> listener) { m_listener = std::move(listener); }

    // To the program's bar when there is one.
    static void Report(const std::string& text);

private:
    std::deque<std::string> m_lines;
    std::function<void()> m_listener;
};
