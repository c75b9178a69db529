// Section 4 from the state: the status line, the findings in the page's
// language with the show key in use now, the buttons to copy the help report
// and to check again, the help report where the browser would not copy it,
// and where Save writes.
import { tables, state, engine } from "../state.js";
import { speaking } from "../words/say.js";
import { describeChecked, saysCheckAgain } from "../folder_check/findings.js";
import { helpReportOf } from "../folder_check/help_report.js";
import { statusWords } from "../folder_check/status.js";
import {
    renderBusy, renderButtons, renderCopyStatus, renderFindings, renderHelpReport, renderStatus,
} from "../folder_check/render.js";
import { renderSaveTarget } from "./save.js";

/**
 * What the findings and the help report on the page were last made from:
 * a drag step or a frame makes neither anew, and the help report is
 * selected only as it appears.
 */
const shownFrom = { last: /** @type {unknown} */ (undefined), language: "", keyName: "", helpReport: false };

/** The findings, and the help report where it stands, when what they say changed. */
function renderFindingsOnce() {
    const { last, helpReportShown } = state.folder;
    const keyName = engine.showKey.name;
    if (shownFrom.last === last && shownFrom.language === state.language && shownFrom.keyName === keyName &&
        shownFrom.helpReport === helpReportShown) return;
    Object.assign(shownFrom, { last, language: state.language, keyName, helpReport: helpReportShown });
    renderFindings(last ? describeChecked(last, keyName, speaking()) : [], speaking());
    renderHelpReport(last && helpReportShown ? helpReportOf(last, keyName) : null);
}

export function renderFolder() {
    const folder = state.folder;
    renderStatus(statusWords(folder.status, speaking()));
    renderCopyStatus(statusWords(folder.copyStatus, speaking()));
    renderBusy(folder.busy);
    renderFindingsOnce();
    // "check again" reads the picked folder afresh; through the folder input
    // it is choosing the folder once more, shown where a finding says to.
    const checked = folder.last !== null && !folder.busy;
    const picked = folder.pickedHandle !== null;
    renderButtons({
        copy: checked,
        again: picked || (checked && Boolean(folder.last?.raised.some((r) => saysCheckAgain(r.code)))),
        choose: !picked,
    });
    renderSaveTarget(folder.picked, tables().settingsFileName);
}
