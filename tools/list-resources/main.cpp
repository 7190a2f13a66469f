#include "platform/resources/Sprite.h"

#include <QFile>
#include <QGuiApplication>
#include <QXmlStreamReader>

#include <cstdio>

// list-resources TREE.qrc INDEX.tsv: lists the files of the resource tree by the paths the program loads them by, and
// gives each picture's size and whether it is white all over as the program finds them out, so that it need not.
namespace {

using ostrel::Sprite;

bool IsPicture(const QString& extension)
{
    return extension == ".svg" || extension == ".png" || extension == ".jpg";
}

QByteArray Line(const QString& alias, const QString& file)
{
    const qsizetype dot = alias.lastIndexOf(u'.');
    QStringList fields{alias.left(dot), alias.mid(dot)};
    if (IsPicture(fields.back())) {
        const Sprite picture = Sprite::FromBuiltInFile(file, {});
        fields << QString::number(picture.Size().width()) << QString::number(picture.Size().height())
               << (picture.IsWhiteGlyph() ? "1" : "0");
    }
    return fields.join(u'\t').toUtf8() + '\n';
}

int Fail(const QString& reason)
{
    std::fprintf(stderr, "list-resources: %s\n", qPrintable(reason));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        return Fail("give the tree's .qrc file and the index to write");

    QFile tree(arguments[1]);
    if (!tree.open(QIODevice::ReadOnly))
        return Fail(tree.errorString());
    QByteArray index;
    QString prefix;
    QXmlStreamReader reader(&tree);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"qresource") {
            prefix = reader.attributes().value("prefix").toString();
        } else if (reader.name() == u"file" && prefix == u"/resources") {
            const QString alias = reader.attributes().value("alias").toString();
            index += Line(alias, reader.readElementText());
        }
    }
    if (reader.hasError())
        return Fail(reader.errorString());

    QFile output(arguments[2]);
    const bool isWritten = output.open(QIODevice::WriteOnly) && output.write(index) == index.size() && output.flush();
    return isWritten ? 0 : Fail(output.errorString());
}
