#pragma once

#include <cstdint>

// Reads the fields of a coded header, most significant bit first. Past its end it reads zeros
// and says so: a header cut short is told by ended(), never by a read outside its bytes. A
// size below zero holds no bits at all.
class BitReader
{
public:
    BitReader(const uint8_t *data, int64_t size)
        : m_data(data)
        , m_bits(size * 8)
    {}

    unsigned Get(int count)
    {
        unsigned value = 0;
        for (int i = 0; i < count; ++i) {
            unsigned bit = 0;
            if (m_position < m_bits)
                bit = (m_data[m_position / 8] >> (7 - m_position % 8)) & 1;
            ++m_position;
            value = value << 1 | bit;
        }
        return value;
    }

    // Exp-Golomb, unsigned; a signed one reads the same bits. A code longer than 32 bits is no
    // field of a header: the reader ends there.
    unsigned Golomb()
    {
        int zeros = 0;
        while (Get(1) == 0 && !ended()) {
            if (++zeros > 31) {
                m_position = m_bits + 1;
                return 0;
            }
        }
        return (1u << zeros) - 1 + Get(zeros);
    }

    bool ended() const { return m_position > m_bits; }

private:
    const uint8_t *m_data;
    int64_t m_bits;
    int64_t m_position = 0;
};
