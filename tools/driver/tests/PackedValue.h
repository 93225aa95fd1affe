// A packed record's field read by value: a reference to it may be misaligned.
#pragma once

template <class T>
T Val(T value)
{
    return value;
}
