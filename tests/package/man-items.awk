# awk -v section=NAME -f man-items.awk PAGE.1
# The items of one section of a manual page's source, one a line: the depth of .RS nesting, a tab,
# and the item's tag as it reads (fonts dropped, \- as -, the arguments of .BR and the like joined
# as roff joins them).
function unescape(text) {
    gsub(/\\f[BIRP]/, "", text)
    gsub(/\\f\(../, "", text)
    gsub(/\\-/, "-", text)
    gsub(/\\&/, "", text)
    gsub(/\\\(dq/, "\"", text)
    gsub(/\\ /, " ", text)
    return text
}
# The text of a font macro's line: .B and .I join their words with blanks, the alternating
# macros (.BR, .BI, .IR, .RB, .IB, .RI) join their arguments without.
function tagText(line,    macro, rest, joined, n, i, c, quoted, arg, args) {
    macro = line
    sub(/ .*/, "", macro)
    rest = substr(line, length(macro) + 2)
    if (macro == ".B" || macro == ".I") {
        gsub(/"/, "", rest)
        return unescape(rest)
    }
    if (macro !~ /^\.(BR|BI|IR|RB|IB|RI)$/) return unescape(line)
    n = 0; arg = ""; quoted = 0; started = 0
    for (i = 1; i <= length(rest); i++) {
        c = substr(rest, i, 1)
        if (c == "\"") { quoted = !quoted; started = 1; continue }
        if (c == " " && !quoted) {
            if (started) { args[++n] = arg; arg = ""; started = 0 }
            continue
        }
        arg = arg c; started = 1
    }
    if (started) args[++n] = arg
    joined = ""
    for (i = 1; i <= n; i++) joined = joined args[i]
    return unescape(joined)
}
/^\.SH / {
    name = substr($0, 5)
    gsub(/"/, "", name)
    inside = (name == section)
    depth = 0
    next
}
!inside { next }
/^\.RS/ { depth++; next }
/^\.RE/ { depth--; next }
/^\.T[PQ]$/ { tag = 1; next }
tag { tag = 0; print depth "\t" tagText($0) }
