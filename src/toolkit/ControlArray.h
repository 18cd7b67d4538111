#pragma once

#include <cstddef>
#include <vector>

// Controls addressed by index from 0, like a control array of the design.
template <typename Control> class ControlArray {
  public:
    void add(Control *control) { m_controls.push_back(control); }
    Control *operator[](std::size_t index) const { return m_controls.at(index); }
    Control *operator()(int index) const { return m_controls.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(m_controls.size()); }
    auto begin() const { return m_controls.begin(); }
    auto end() const { return m_controls.end(); }

  private:
    std::vector<Control *> m_controls;
};
