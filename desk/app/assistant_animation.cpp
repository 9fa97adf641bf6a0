/*
 * Moves the panel's top one step per tick in three phases: up 25 while above the target and the
 * counter is 0, a dwell counting to DwellTicks, then down 5 until it passes screenHeight + 25,
 * where it snaps to screenHeight + 5 and stops. close() sets the counter to DwellTicks, skipping
 * the rise and the dwell.
 */
#include "desk/app/assistant_animation.h"

AssistantAnimation::AssistantAnimation(int screenHeight, int target) : m_screenHeight(screenHeight), m_target(target)
{
}

void AssistantAnimation::start(int top)
{
    m_top = top;
    m_counter = 0;
    m_running = true;
}

bool AssistantAnimation::tick()
{
    if (!m_running)
        return false;
    if (m_top > m_target && m_counter == 0) {
        m_top -= 25;
        return true;
    }
    if (m_counter < DwellTicks) {
        ++m_counter;
        return true;
    }
    if (m_top < m_screenHeight + 25) {
        m_top += 5;
        return true;
    }
    m_top = m_screenHeight + 5;
    m_counter = 0;
    m_running = false;
    return false;
}
