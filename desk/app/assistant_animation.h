#pragma once

// The slide of the desk's assistant panel, one step per timer tick: up 25 pixels a tick to
// its target, a dwell of 600 ticks, then down 5 pixels a tick until it is parked again.
class AssistantAnimation
{
public:
    static constexpr int DwellTicks = 600;

    // `screenHeight` and the `target` top the panel rises to (DeskLayout::assistantTarget).
    AssistantAnimation(int screenHeight, int target);

    // Starts from the parked position (or from wherever the panel is when shown again).
    void start(int top);
    // One tick; returns false when the panel is parked and the timer should stop.
    bool tick();
    // "tv:close": leave at once.
    void close() { m_counter = DwellTicks; }
    // Parked at `top` at once, with no slide: the timer should stop.
    void park(int top)
    {
        m_top = top;
        m_counter = 0;
        m_running = false;
    }

    int top() const { return m_top; }
    int counter() const { return m_counter; }
    bool running() const { return m_running; }

private:
    int m_screenHeight;
    int m_target;
    int m_top = 0;
    int m_counter = 0;
    bool m_running = false;
};
