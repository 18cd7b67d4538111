#pragma once

#include <QPointer>
#include <functional>

// Each window exists at most once: the first use creates it, later uses mean the
// same window, and once it is gone (closed and deleted) the next use creates it anew.
template <typename Window> class WindowSlot {
  public:
    using Factory = std::function<Window *()>;

    explicit WindowSlot(Factory factory) : m_factory(std::move(factory)) {}

    Window &get()
    {
        if (!m_window)
            m_window = m_factory();
        return *m_window;
    }
    bool exists() const { return !m_window.isNull(); }
    Window *ifExists() const { return m_window.data(); }

  private:
    Factory m_factory;
    QPointer<Window> m_window;
};
