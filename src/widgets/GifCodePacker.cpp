/*
 * Fills in each sub-block's length once it is known, and flushes the leftover bits.
 */
#include "widgets/GifCodePacker.h"

void CGifCodePacker::CloseBlock()
{
    m_out[m_lengthAt] = char(m_nBlock);
    m_nBlock = 0;
}

void CGifCodePacker::Finish()
{
    if (m_nBits > 0) PutByte(BYTE(m_accumulator));
    m_accumulator = 0;
    m_nBits = 0;
    if (m_nBlock > 0) CloseBlock();
}
