// The page's number fields take a decimal comma, as many players write a
// number ("0,05"), for the decimal point; the file gets the full stop the
// plug-in reads. The rule is here alone.

// A whole field of digits around one comma, with an optional sign.
const DECIMAL_COMMA = /^\s*([+-]?\d*),(\d+)\s*$/;

/**
 * The text a number field's `typed` text puts in the file where it is a
 * number written with a decimal comma: the same number with a full stop
 * ("0,05" gives "0.05", ",5" gives "0.5"); null for any other text, which
 * goes into the file as typed.
 * @param {string} typed @returns {string | null}
 */
export function commaAsPoint(typed) {
    const comma = DECIMAL_COMMA.exec(typed);
    return comma ? `${comma[1] || "0"}.${comma[2]}` : null;
}
