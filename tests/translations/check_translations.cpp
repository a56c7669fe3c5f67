// Checks that every text of the program has a finished English translation.
//   check_translations LUPDATE SOURCE_DIR TS_FILE
// Runs lupdate over the sources into a temporary copy of the translation file, so that texts
// added to the code since the file was last updated show up as new, and fails listing every text
// whose translation is missing, unfinished, still holds Cyrillic letters, or lost a place marker.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// The messages of a .ts file; `error` names what could not be read.
QList<Message> readMessages(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.append({context, {}, {}, false});
        } else if (name == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (name == u"translation" && !messages.isEmpty()) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // Texts no longer in the code are not checked.
            if (type == u"vanished" || type == u"obsolete") {
                messages.removeLast();
                xml.skipCurrentElement();
                continue;
            }
            messages.last().unfinished = type == u"unfinished";
            messages.last().translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return messages;
}

// lupdate over `sources` into a copy of `ts`; returns the copy's path, or empty on failure.
QString updatedCopy(const QString& lupdate, const QString& sources, const QString& ts,
                    const QTemporaryDir& dir, QTextStream& err) {
    const QString copy = dir.filePath(QFileInfo(ts).fileName());
    if (!QFile::copy(ts, copy)) {
        err << "cannot copy " << ts << '\n';
        return {};
    }
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(lupdate,
              {QStringLiteral("-silent"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
               QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-I"), sources,
               sources, QStringLiteral("-ts"), copy});
    if (!run.waitForFinished(300000) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0) {
        err << "lupdate failed: " << run.readAll() << '\n';
        return {};
    }
    return copy;
}

// The numbered place markers ("%1", "%2") of a text, sorted: a translation has the same ones, or
// QString::arg() puts values in the wrong places.
QStringList placeMarkers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

const char* problemOf(const Message& m) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    if (m.unfinished || m.translation.isEmpty())
        return "no finished translation";
    if (m.translation.contains(cyrillic))
        return "translation holds Cyrillic";
    if (placeMarkers(m.translation) != placeMarkers(m.source))
        return "translation has other place markers (%1...)";
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err << "usage: check_translations LUPDATE SOURCE_DIR TS_FILE\n";
        return 2;
    }
    QTemporaryDir dir;
    const QString copy = updatedCopy(args[1], args[2], args[3], dir, err);
    if (copy.isEmpty())
        return 1;
    QString error;
    const QList<Message> messages = readMessages(copy, &error);
    if (!error.isEmpty() || messages.isEmpty()) {
        err << (error.isEmpty() ? QStringLiteral("no texts found") : error) << '\n';
        return 1;
    }
    int bad = 0;
    for (const Message& m : messages) {
        const char* why = problemOf(m);
        if (!why)
            continue;
        ++bad;
        err << m.context << ": " << why << ": \"" << m.source << "\"\n";
    }
    out << messages.size() << " texts, " << bad << " without a finished English translation\n";
    if (bad)
        err << "Run the target update_translations and translate the new texts in " << args[3]
            << '\n';
    return bad ? 1 : 0;
}
