#include "check/check_scene.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace kt::check {

namespace {

// A text's box is not known before it is laid out; this bounds digits of 12 units.
constexpr double TextEm = 16;

struct Frame {
    Affine transform;      // from this element's user space to the root's
    bool isGroup = false;
    bool holdsGroup = false;
    bool holdsUnknown = false;  // something whose box the check cannot bound
    qsizetype begin = 0;
    Box box;
};

bool isPlain(QStringView name)
{
    return name == u"rect" || name == u"text" || name == u"tspan" || name == u"title"
           || name == u"desc";
}

Affine ownTransform(const QXmlStreamAttributes& attributes)
{
    const QStringView text = attributes.value(QLatin1String("transform"));
    return text.isEmpty() ? Affine{} : parseTransform(text).value_or(Affine{});
}

}  // namespace

std::optional<Scene> readScene(QString source)
{
    Scene scene;
    scene.source = std::move(source);
    QXmlStreamReader xml(scene.source);
    std::vector<Frame> frames;
    int openText = -1;         // index of the text element being read
    bool textPlaced = false;   // its first tspan may still give its position
    bool rootSeen = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const qsizetype tokenEnd = xml.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (!rootSeen) {
                if (name != u"svg")
                    return std::nullopt;
                rootSeen = true;
                scene.inSvgNamespace = xml.namespaceUri() == u"http://www.w3.org/2000/svg";
                frames.push_back(Frame{});
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            Frame frame;
            frame.transform = frames.back().transform * ownTransform(attributes);
            frame.isGroup = name == u"g";
            // The reader takes the "<" of a tag with the text before it.
            frame.begin = scene.source.lastIndexOf(u'<', tokenEnd - 1);
            for (auto it = frames.rbegin(); it != frames.rend() && it != frames.rend() - 1; ++it) {
                if (frame.isGroup)
                    it->holdsGroup = true;
                if (!frame.isGroup && !isPlain(name))
                    it->holdsUnknown = true;
            }
            const auto number = [&](const char* attribute) {
                return leadingNumber(attributes.value(QLatin1String(attribute)));
            };
            const bool placed = attributes.hasAttribute(QLatin1String("x"))
                                || attributes.hasAttribute(QLatin1String("y"));
            const Point at{number("x"), number("y")};
            Box box;
            if (name == u"rect") {
                box = frame.transform.map(
                    Box{at.x, at.y, at.x + number("width"), at.y + number("height")});
            } else if (name == u"text") {
                openText = static_cast<int>(scene.texts.size());
                textPlaced = placed;
                scene.texts.push_back({frame.transform.map(at), frame.transform.scale(), {}});
            } else if (name == u"tspan" && openText >= 0 && !textPlaced && placed) {
                scene.texts[static_cast<std::size_t>(openText)].anchor = frame.transform.map(at);
                textPlaced = true;
            }
            frame.box = box;
            frames.push_back(frame);
        } else if (token == QXmlStreamReader::Characters && openText >= 0) {
            scene.texts[static_cast<std::size_t>(openText)].content += xml.text();
            textPlaced = textPlaced || !xml.isWhitespace();
        } else if (token == QXmlStreamReader::EndElement && frames.size() > 1) {
            Frame frame = frames.back();
            frames.pop_back();
            if (xml.name() == u"text" && openText >= 0) {
                const SceneText& text = scene.texts[static_cast<std::size_t>(openText)];
                const double extent = TextEm * text.scale;
                const double length = std::max<qsizetype>(1, text.content.trimmed().size());
                frame.box = frame.box.united(Box{text.anchor.x - extent, text.anchor.y - extent,
                                                 text.anchor.x + extent * length,
                                                 text.anchor.y + extent / 2});
                openText = -1;
            }
            if (frame.isGroup && !frame.holdsGroup && !frame.holdsUnknown && !frame.box.isEmpty())
                scene.groups.push_back({frame.begin, tokenEnd, frame.box});
            frames.back().box = frames.back().box.united(frame.box);
        }
    }
    if (xml.hasError() || !rootSeen)
        return std::nullopt;
    qsizetype from = 0;
    const auto keepOther = [&](qsizetype end) {
        const QStringView between = QStringView(scene.source).sliced(from, end - from);
        if (!between.trimmed().isEmpty())
            scene.others.push_back({from, end});
    };
    for (const SceneGroup& group : scene.groups) {
        keepOther(group.begin);
        from = group.end;
    }
    keepOther(scene.source.size());
    return scene;
}

QByteArray sourceWith(const Scene& scene, const std::vector<std::size_t>& groups)
{
    const QStringView source(scene.source);
    QString kept;
    auto other = scene.others.begin();
    for (const std::size_t index : groups) {
        const SceneGroup& group = scene.groups[index];
        for (; other != scene.others.end() && other->begin < group.begin; ++other)
            kept += source.sliced(other->begin, other->end - other->begin);
        kept += source.sliced(group.begin, group.end - group.begin);
    }
    for (; other != scene.others.end(); ++other)
        kept += source.sliced(other->begin, other->end - other->begin);
    return kept.toUtf8();
}

}  // namespace kt::check
