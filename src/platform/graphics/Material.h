#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/resources/Sprite.h"

#include <QHash>
#include <QSet>

#include <variant>

namespace ostrel {

/// Named properties that say how something is drawn; the painter that `shader` names reads them. Those who draw alike
/// share one through a `std::shared_ptr`, and a copy is a material of its own.
class Material
{
public:
    /// The property that every painter multiplies its colours by.
    static inline const QString colorProperty = QStringLiteral("_Color");

    Material() = default;
    explicit Material(const QString& shader) : name(shader), shader(shader) {}

    bool HasProperty(const QString& property) const { return properties.contains(property); }

    // A property that is unset, or of another kind, reads as zero, white or no texture.
    float GetFloat(const QString& property) const { return Get(property, 0.0f); }
    Color GetColor(const QString& property = colorProperty) const { return Get(property, Color(1, 1, 1)); }
    Vector4 GetVector(const QString& property) const { return Get(property, Vector4{}); }
    Sprite GetTexture(const QString& property) const { return Get(property, Sprite()); }

    void SetFloat(const QString& property, float value) { properties.insert(property, value); }
    void SetColor(const QString& property, Color value) { properties.insert(property, value); }
    void SetVector(const QString& property, Vector4 value) { properties.insert(property, value); }
    void SetTexture(const QString& property, const Sprite& value) { properties.insert(property, value); }

    /// Keywords switch parts of a painter on.
    bool IsKeywordEnabled(const QString& keyword) const { return keywords.contains(keyword); }
    void SetKeyword(const QString& keyword, bool isEnabled)
    {
        if (isEnabled)
            keywords.insert(keyword);
        else
            keywords.remove(keyword);
    }

    QString name;
    QString shader;

private:
    template <class T>
    T Get(const QString& property, const T& fallback) const
    {
        const auto found = properties.constFind(property);
        const T* value = found == properties.cend() ? nullptr : std::get_if<T>(&*found);
        return value ? *value : fallback;
    }

    QHash<QString, std::variant<float, Color, Vector4, Sprite>> properties;
    QSet<QString> keywords;
};

} // namespace ostrel
