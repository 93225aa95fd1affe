#include "app/MsgBar.h"

#include "foundation/ProgramObject.h"

void CMsgBar::AddMessage(const std::string& text)
{
    if (m_lines.size() == kMaxLines)
        m_lines.pop_front();
    m_lines.push_back(text);
    if (m_listener)
        m_listener();
}

void CMsgBar::Report(const std::string& text)
{
    if (CMsgBar* bar = CProgramObject<CMsgBar>::Get())
        bar->AddMessage(text);
}
