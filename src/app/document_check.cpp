#include "app/document_check.h"

#include <new>

#include "check/page/check_render.h"
#include "check/page/check_scene.h"
#include "check/report/check_document.h"
#include "check/report/check_report.h"
#include "codepage/system_text.h"

namespace kt {

namespace {

CodeFinding findingOf(const check::CodeCheck& code)
{
    CodeFinding finding;
    finding.code = toSystemText(check::codeText(code));
    finding.topMm = code.yMm;
    finding.drawn = code.drawn;
    if (code.grade)
        finding.grade = code.grade->grade;
    finding.gradeText = toSystemText(check::gradeText(code.grade));
    for (const QString& failure : code.failures)
        finding.failures.push_back(toSystemText(failure));
    return finding;
}

DocumentFindings checkScene(const check::Scene& scene,
                            const std::function<bool(int, int)>& progress)
{
    DocumentFindings findings;
    check::Result<check::Page> page = check::layOutScene(scene, check::DefaultDpi);
    if (!page) {
        findings.failure = toSystemText(page.reason().text);
        return findings;
    }
    if (!check::fitPage(*page, scene.filtered ? check::MostFilteredPagePixels
                                              : check::MostPagePixels)) {
        findings.failure = toSystemText(QStringLiteral("the page takes more pixels than check "
                                                       "draws at %1 dpi")
                                            .arg(check::DefaultDpi));
        return findings;
    }
    const check::Result<check::DocumentCheck> result =
        check::checkDocument(scene, *page, progress);
    if (!result) {
        findings.failure = toSystemText(result.reason().text);
        return findings;
    }
    for (const check::CodeCheck& code : result->codes)
        findings.codes.push_back(findingOf(code));
    return findings;
}

}  // namespace

DocumentFindings checkBuiltDocument(const Text& document,
                                    const std::function<bool(int, int)>& progress)
{
    try {
        const check::Result<check::Scene> scene = check::readScene(fromSystemText(document));
        if (!scene)
            return {{}, toSystemText(scene.reason().text)};
        return checkScene(*scene, progress);
    } catch (const std::bad_alloc&) {
        return {{}, toSystemText(QStringLiteral("there is not enough memory to check it"))};
    }
}

}  // namespace kt
