// The fixed-capacity decision stack of both searches: the plain form takes each entry's flag from
// the caller, the grouped form flags the first entry of a group 0 and the rest 1.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kelvar {

template <class Cell> struct ChoiceEntry {
    std::uint8_t flag = 0;
    Cell* cell = nullptr;
};

template <class Cell> class ChoiceStack {
public:
    explicit ChoiceStack(std::uint16_t size) : entries(size), capacity(size) {}

    void push(Cell* cell, std::uint8_t flag)
    {
        ChoiceEntry<Cell>& entry = slot();
        entry.cell = cell;
        entry.flag = static_cast<std::uint8_t>((entry.flag & ~1u) | (flag & 1u));
        ++top;
    }

    ChoiceEntry<Cell> pop()
    {
        // Neither search pops an empty stack on a valid input; refuse rather than read outside.
        if (top == 0)
            throw std::logic_error("pop from an empty choice stack");
        return entries[--top];
    }

    std::vector<ChoiceEntry<Cell>> entries;
    std::uint16_t top = 0;
    std::uint16_t capacity;

protected:
    ChoiceEntry<Cell>& slot()
    {
        if (top == capacity)
            throw std::logic_error("push onto a full choice stack");
        return entries[top];
    }
};

template <class Cell> class GroupedChoiceStack : public ChoiceStack<Cell> {
public:
    explicit GroupedChoiceStack(std::uint16_t size) : ChoiceStack<Cell>(size) { reset(); }

    void reset()
    {
        pendingFlag = 0;
        this->top = 0;
        for (ChoiceEntry<Cell>& entry : this->entries)
            entry = {};
    }

    void startGroup() { pendingFlag = 0; }

    void pushInGroup(Cell* cell)
    {
        ChoiceEntry<Cell>& entry = this->slot();
        entry.cell = cell;
        entry.flag = pendingFlag;
        ++this->top;
        pendingFlag = 1;
    }

    std::uint8_t pendingFlag = 0;
};

} // namespace kelvar
