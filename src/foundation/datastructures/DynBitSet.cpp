/*
 * Holds the parts of the bit set that work on it as a whole: conversion to and from text, saving,
 * random choice, union and difference. They share three fields that must agree: storage, the
 * length, and trueCount, the number of set bits. Most changes go through Set, which keeps them in
 * step; the union writes words directly and recounts.
 */
#include "foundation/datastructures/DynBitSet.h"

#include "foundation/serialization/Context.h"

#include <bit>

namespace ostrel {
// Rounds up to whole words: 65 bits need two. The length stays 0.
DynBitSet::DynBitSet(int suggestedSize) : storage(suggestedSize > 0 ? WordOf(suggestedSize - 1) + 1 : 0) {}

void DynBitSet::EnsureBitExists(int index)
{
    // Writing back the present value changes no member but lengthens the set.
    if (index > 0)
        Set(index, Get(index));
}

int DynBitSet::Random(IRand& rng) const
{
    int chosen = -1;
    // The k-th member replaces the choice with probability 1/k, so of three members each ends up
    // chosen with 1/3, without counting them beforehand.
    for (int seen = 0; const int index : *this)
        if (rng.RandomFloat(0, 1) <= 1.0f / static_cast<float>(++seen))
            chosen = index;
    return chosen;
}

QString DynBitSet::StringForSerialization() const
{
    QString text(length, u'0');
    for (const int index : *this)
        text[index] = u'1';
    return text;
}

void DynBitSet::MergeString(QStringView representation)
{
    // Zeros are set too, so that the length covers them: "0100" on an empty set gives member 1 and
    // length 4.
    for (int index = 0; index < representation.size(); ++index)
        Set(index, Get(index) || representation[index] != u'0');
}

QString DynBitSet::ToString() const
{
    if (storage.empty())
        return "Empty DynBitSet";
    QString text;
    for (const quint64 word : storage) {
        for (int bit = 0; bit < bitlimit; ++bit) {
            text += word & MaskOf(bit) ? u'1' : u'0';
            if (bit % 8 == 7)
                text += u' ';
        }
        text += u' ';
    }
    return text;
}

void DynBitSet::Serialize(Context& context, SerializationVersion, Phase)
{
    // Loading fills a copy, so a record that is refused leaves this set as it was.
    DynBitSet stored = *this;
    context.Serialize(stored.length).Serialize(stored.trueCount);
    stored.storage.resize(context.SerializeCount(std::ssize(storage), sizeof(quint64)));
    for (quint64& word : stored.storage)
        context.Serialize(word);
    if (context.HasLoaded() && context.Require(stored.IsConsistent(), "The counts of a bit set do not fit its bits."))
        *this = std::move(stored);
}

bool DynBitSet::IsConsistent() const
{
    // Comes first, because listing the members reads storage up to the length.
    if (length < 0 || length > std::ssize(storage) * bitlimit)
        return false;
    qint64 bits = 0;
    for (const quint64 word : storage)
        bits += std::popcount(word);
    // The first count covers all words, the second stops at the length, so together they rule out
    // a set bit beyond it.
    return bits == trueCount && std::ranges::distance(*this) == trueCount;
}

DynBitSet operator+(DynBitSet left, const DynBitSet& right)
{
    // Word by word, with the length and the storage that adding each member in turn would give.
    std::size_t used = right.storage.size();
    while (used > 0 && right.storage[used - 1] == 0)
        --used;
    if (used > 0) {
        if (left.storage.size() < used)
            left.storage.resize(used);
        for (std::size_t word = 0; word < used; ++word)
            left.storage[word] |= right.storage[word];
        // One more than the highest member: for 70, used is 2 and the bit width 7, giving 71.
        const int reach = static_cast<int>(used - 1) * DynBitSet::bitlimit + std::bit_width(right.storage[used - 1]);
        left.length = std::max(left.length, reach);
        left.trueCount = 0;
        for (const quint64 bits : left.storage)
            left.trueCount += std::popcount(bits);
    }
    left.EnsureBitExists(right.length - 1);
    return left;
}

DynBitSet operator-(DynBitSet left, const DynBitSet& right)
{
    left.Remove(right);
    left.EnsureBitExists(right.length - 1);
    return left;
}

} // namespace ostrel
