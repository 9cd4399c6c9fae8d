/*
 * Runs the open command's read. The bytes are read and checked, and then the count is read. A
 * count of one takes entry 0 directly, while any larger count lists every image and lets the
 * environment choose one. Each refusal shows a warning through WarnOfFile and returns Failed
 * without writing `loaded`; only the Loaded paths fill it.
 */
#include "icon_loading.h"

#include "file_messages.h"

namespace lumisk {

namespace {

IconLoad loadSingleImage(const QByteArray& file, FileCommandEnvironment& env, LoadedIcon& loaded) {
    const auto info = icofile::ReadImageInfo(file, 0);
    if (!info) {
        WarnOfFile(env, LoadFailedMessage);
        return IconLoad::Failed;
    }
    // The size rule is checked before decoding, so an image that is not 16, 32 or 48 square gets
    // the size message rather than the generic load failure.
    if (!icofile::PassesSizeRule(*info)) {
        WarnOfFile(env, SizeRuleMessage(info->WidthText(), info->HeightText()));
        return IconLoad::Failed;
    }
    auto planes = icofile::DecodeImage(file, *info);
    if (!planes) {
        WarnOfFile(env, LoadFailedMessage);
        return IconLoad::Failed;
    }
    loaded.planes = std::move(*planes);
    loaded.multiImage = false;
    return IconLoad::Loaded;
}

IconLoad loadMultiImage(const QByteArray& file, int count, const QString& name,
                        FileCommandEnvironment& env, LoadedIcon& loaded) {
    const auto images = icofile::ListImages(file, count);
    if (!images) {
        WarnOfFile(env, ListingFailedMessage(name));
        return IconLoad::Failed;
    }
    QStringList lines;
    std::vector<int> itemData;
    for (const icofile::ImageInfo& image : *images) {
        lines << image.Line();
        itemData.push_back(image.ItemData());
    }
    const MultiIconChoice choice = env.ChooseImage(lines, itemData);
    // A zero width is the chooser's cancel, and no message is shown for it.
    if (choice.width == 0) return IconLoad::Cancelled;
    if (!icofile::PassesSizeRule(choice.width, choice.height)) {
        WarnOfFile(env,
                   SizeRuleMessage(QString::number(choice.width), QString::number(choice.height)));
        return IconLoad::Failed;
    }
    std::optional<icofile::IconPlanes> planes;
    // The chosen index is checked against the listing. An index out of range leaves planes empty
    // and falls into the failure below.
    if (choice.index >= 0 && choice.index < int(images->size()))
        planes = icofile::DecodeImage(file, (*images)[size_t(choice.index)]);
    // The decoded size must match what the chooser returned. For example, a choice of 32 x 32
    // whose image decodes to 48 x 48 is refused.
    if (!planes || planes->colour.width() != int(choice.width) ||
        planes->colour.height() != int(choice.height)) {
        WarnOfFile(env, LoadFailedMessage);
        return IconLoad::Failed;
    }
    loaded.planes = std::move(*planes);
    loaded.multiImage = true;
    loaded.choice = choice;
    return IconLoad::Loaded;
}

} // namespace

void WarnOfFile(FileCommandEnvironment& env, const QString& text) {
    platform::MessageRequest request;
    request.text = text;
    request.title = ErrorTitle;
    request.icon = platform::MessageIcon::Warning;
    env.prompter().message(env.dialogOwner(), request);
}

IconLoad LoadIconFile(const QString& path, const QString& name, FileCommandEnvironment& env,
                      LoadedIcon& loaded) {
    const auto file = icofile::ReadIconFileBytes(path);
    if (!file || !icofile::CheckIconFile(*file)) {
        WarnOfFile(env, NotAnIconMessage(name));
        return IconLoad::Failed;
    }
    const auto count = icofile::ReadImageCount(*file);
    // The count is signed 16-bit, so a stored count with its top bit set reads negative and is
    // refused here along with zero.
    if (!count || *count <= 0) {
        WarnOfFile(env, CountUnreadableMessage(name));
        return IconLoad::Failed;
    }
    return *count == 1 ? loadSingleImage(*file, env, loaded)
                       : loadMultiImage(*file, *count, name, env, loaded);
}

} // namespace lumisk
