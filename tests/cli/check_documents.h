#pragma once
// Documents written by the svg command and taken apart or doctored for the self-check's tests.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <vector>

#include "cli_run.h"

namespace kt {

// The document of list, written by svg with these extra arguments; "" when svg fails.
inline std::string svgDocument(CliRunner& cli, const std::string& list,
                               std::vector<std::string> arguments = {})
{
    arguments.insert(arguments.begin(), "svg");
    const CliRun run = cli.run(arguments, list);
    return run.status == 0 ? run.out : std::string();
}

// The same, its bars and digits in black: the placeholder spot colour as prepress prints it.
inline std::string printedDocument(CliRunner& cli, const std::string& list,
                                   std::vector<std::string> arguments = {})
{
    arguments.insert(arguments.end(), {"--ink", "#000000"});
    return svgDocument(cli, list, std::move(arguments));
}

struct CheckRun {
    int status = -1;
    QJsonObject report;
    std::string err;
};

// check --json of a document written to the scratch folder.
inline CheckRun checkDocument(CliRunner& cli, const std::string& document,
                              std::vector<std::string> arguments = {})
{
    writeFile(cli.folder() / "checked.svg", document);
    arguments.insert(arguments.begin(), {"check", "checked.svg", "--json"});
    const CliRun run = cli.run(arguments);
    return {run.status, QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object(),
            run.err};
}

inline std::vector<QJsonObject> codesOf(const CheckRun& run)
{
    std::vector<QJsonObject> codes;
    for (const QJsonValue& code : run.report.value(QStringLiteral("codes")).toArray())
        codes.push_back(code.toObject());
    return codes;
}

inline QStringList failuresOf(const QJsonObject& code)
{
    QStringList failures;
    for (const QJsonValue& failure : code.value(QStringLiteral("failures")).toArray())
        failures << failure.toString();
    return failures;
}

// The groups of a document: everything from its first "<g>" to its last "</g>" that closes
// a barcode group.
inline std::string groupsOf(const std::string& document)
{
    const std::size_t first = document.find("<g>");
    const std::size_t last = document.rfind("</text></g>");
    if (first == std::string::npos || last == std::string::npos)
        return {};
    return document.substr(first, last + 11 - first);
}

// document with its n-th (0-based) occurrence of from replaced by to.
inline std::string replaceNth(std::string document, const std::string& from,
                              const std::string& to, int n)
{
    std::size_t at = document.find(from);
    for (int i = 0; i < n && at != std::string::npos; ++i)
        at = document.find(from, at + 1);
    if (at != std::string::npos)
        document.replace(at, from.size(), to);
    return document;
}

}  // namespace kt
