#pragma once

#include <QByteArrayList>

#include <random>

namespace ostrel {

/// Damages well-formed inputs. Most changes follow the tokens that our text formats share (quoted texts, numbers, words
/// and marks), so that an input gets past the parser and reaches the code behind it.
class Mutator
{
public:
    /// The words are those with a meaning in the format at hand.
    Mutator(unsigned seed, QByteArrayList words) : random(seed), words(std::move(words)) {}

    qsizetype Below(qsizetype limit) { return limit > 0 ? qsizetype(random() % quint64(limit)) : 0; }
    bool OneIn(int chances) { return Below(chances) == 0; }
    const auto& Pick(const auto& choices) { return choices[Below(std::ssize(choices))]; }

    /// These make one change, and now and then several.
    QByteArray Text(QByteArray text);
    QByteArray Binary(QByteArray bytes);

private:
    struct Span
    {
        qsizetype begin;
        qsizetype size;
    };

    void ChangeText(QByteArray& text);
    void ChangeBytes(QByteArray& bytes);
    Span PickToken(const QByteArray& text);
    Span PickSpan(const QByteArray& bytes);
    QByteArray Word();
    QByteArray ValueLike(const QByteArray& token);

    std::mt19937_64 random;
    QByteArrayList words;
};

} // namespace ostrel
