/*
 * Builds a tree of groups from a JSON resource and works out gains along it. `SetFloat` stores a
 * level in one group and emits `GainChanged`, which travels to the groups that feed it. Listeners
 * then call `Gain`, which multiplies its way in the other direction, through the outputs. Gains
 * are computed anew on each call, so there is no stored value to keep in step.
 */
#include "platform/sound/AudioMixer.h"

#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace ostrel {
namespace {

struct GroupRecord
{
    static const FieldTable<GroupRecord>& Fields()
    {
        static const FieldTable<GroupRecord> fields{FIELD(name), FIELD(output), FIELD(parameter)};
        return fields;
    }

    QString name;
    QString output;
    QString parameter;
};

struct MixerRecord
{
    static const FieldTable<MixerRecord>& Fields()
    {
        static const FieldTable<MixerRecord> fields{FIELD(groups)};
        return fields;
    }

    std::vector<GroupRecord> groups;
};

} // namespace

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, QString name, AudioMixerGroup* output, QString parameter)
    : QObject(&mixer), name(std::move(name)), output(output), parameter(std::move(parameter))
{
    // Signal to signal, so a change reaches groups at any depth below, though their own levels
    // stay as they were.
    if (output)
        connect(output, &AudioMixerGroup::GainChanged, this, &AudioMixerGroup::GainChanged);
}

AudioMixer& AudioMixerGroup::Mixer() const
{
    // The constructor makes the mixer the parent, so the cast holds as long as no one gives the
    // group another.
    return static_cast<AudioMixer&>(*parent());
}

float AudioMixerGroup::Gain() const
{
    // 0 dB gives 1 and -20 dB gives 0.1. From -80 dB down the factor is exactly 0, not the 0.0001
    // of the formula.
    const float own = level > silentLevel ? std::pow(10.0f, level / 20) : 0;
    return output ? own * output->Gain() : own;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const QString& path)
{
    const std::optional<QByteArray> text = Resources::LoadBytes(path);
    MixerRecord record;
    if (!text || Json::Overwrite(*text, record).has_value() || record.groups.empty())
        return nullptr;

    auto mixer = std::make_shared<AudioMixer>();
    // The output is looked up among the groups made so far, so the order of the records matters: a
    // name that none of them has yet gives null, and the group becomes a last stage.
    for (const GroupRecord& group : record.groups)
        new AudioMixerGroup(*mixer, group.name, mixer->FindGroup(group.output), group.parameter);
    return mixer;
}

QList<AudioMixerGroup*> AudioMixer::Groups() const
{
    return findChildren<AudioMixerGroup*>();
}

AudioMixerGroup* AudioMixer::FindGroup(const QString& name) const
{
    return FindBy(&AudioMixerGroup::name, name);
}

bool AudioMixer::SetFloat(const QString& parameter, float decibels)
{
    AudioMixerGroup* group = FindBy(&AudioMixerGroup::parameter, parameter);
    if (!group)
        return false;
    // Stored before the signal, because listeners read the new gain while it is being emitted.
    group->level = decibels;
    emit group->GainChanged();
    return true;
}

std::optional<float> AudioMixer::GetFloat(const QString& parameter) const
{
    const AudioMixerGroup* group = FindBy(&AudioMixerGroup::parameter, parameter);
    return group ? std::optional(group->level) : std::nullopt;
}

AudioMixerGroup* AudioMixer::FindBy(QString AudioMixerGroup::*key, const QString& value) const
{
    const QList<AudioMixerGroup*> groups = Groups();
    const auto found = std::ranges::find(groups, value, key);
    return found != groups.end() ? *found : nullptr;
}

} // namespace ostrel
