#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>

// A list whose items sit at positions 1..count(); position 0 exists as a placeholder that is
// never an item. Every access is bounds-checked (std::out_of_range), so a position taken from
// a file or a control can never reach memory outside the list.
template<class T> class OneBasedList
{
public:
    OneBasedList()
        : m_items(1)
    {}

    long count() const { return static_cast<long>(m_items.size()) - 1; }
    bool isEmpty() const { return count() == 0; }

    T &operator[](long position) { return m_items.at(index(position)); }
    const T &operator[](long position) const { return m_items.at(index(position)); }

    void append(const T &item) { m_items.push_back(item); }
    void clear() { m_items.assign(1, T{}); }
    // Keeps positions 1..n (new ones default-constructed); n < 0 counts as 0.
    void resize(long n) { m_items.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1); }
    // Recreates the list with positions 0..n, every entry empty.
    void recreate(long n) { m_items.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, T{}); }
    // Item position becomes item; position count() + 1 appends.
    void insert(long position, const T &item)
    {
        if (position < 1 || position > count() + 1)
            throw std::out_of_range("no list position to insert at");
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(position), item);
    }
    // The items after position move one place forward.
    void remove(long position)
    {
        if (position < 1 || position > count())
            throw std::out_of_range("no list item to remove");
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
    }

    bool operator==(const OneBasedList &) const = default;

private:
    static std::size_t index(long position)
    {
        return position < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(position);
    }
    std::deque<T> m_items; // a deque, so that bool items are real bools
};
