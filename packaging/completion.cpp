/*
 * Builds the bash completion script as one string: fixed shell helpers, then a function whose case
 * branches and word lists are generated from the option table. bashCompletion walks the options
 * once, sorting them into names, branches with values to offer, and options with a value but
 * nothing to offer. The results are spliced between fixed pieces of shell, so words from the table
 * go through quoted() first.
 */
#include "completion.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// `word` in single quotes for the shell.
QString quoted(const QString& word) {
    QString inner = word;
    // A single quote cannot be escaped inside single quotes, so each one closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    return u"'"_s + inner.replace(u"'"_s, u"'\\''"_s) + u"'"_s;
}

QString quotedList(const QStringList& words) {
    QStringList out;
    for (const QString& w : words)
        out << quoted(w);
    return out.join(u' ');
}

// Only the first value is looked at, so an option's values must be all patterns or all plain
// words.
bool arePatterns(const QStringList& values) {
    return !values.isEmpty() && values.front().startsWith(u"*."_s);
}

// `o`'s names as a case pattern.
QString casePattern(const CliOption& o) {
    QString names = quoted(QLatin1String(o.name));
    if (o.alias)
        names += u'|' + quoted(QLatin1String(o.alias));
    return names;
}

// The case branch completing the value of `o`, an option with values to offer.
QString valueBranch(const CliOption& o) {
    const QString names = casePattern(o);
    const QStringList values = cliOptionValues(o);
    const QString helper = arePatterns(values) ? u"_quillora_qr_files"_s : u"_quillora_qr_words"_s;
    return u"        "_s + names + u") "_s + helper + u" \"$cur\" "_s + quotedList(values) +
           u"; return ;;\n"_s;
}

// The sh delimiter is needed because the shell text itself contains )" which would end a plain raw
// string. Only the file name is lowered by ${item,,}, so patterns must be lower case: PHOTO.PNG is
// found by *.png.
const char kHelpers[] = R"sh(# Files whose names match one of the patterns (case-insensitively), and folders to go into.
_quillora_qr_files() {
    local cur=$1 item pattern
    shift
    COMPREPLY=()
    compopt -o filenames 2>/dev/null
    while IFS= read -r item; do
        if [[ -d $item ]]; then
            COMPREPLY+=("$item")
            continue
        fi
        for pattern; do
            # The pattern is matched as a pattern, not as a string.
            # shellcheck disable=SC2053
            if [[ ${item,,} == $pattern ]]; then
                COMPREPLY+=("$item")
                break
            fi
        done
    done < <(compgen -f -- "$cur")
}

# The words that start with what is typed, quoted for the shell (";" becomes "\;").
_quillora_qr_words() {
    local cur=$1 word
    shift
    COMPREPLY=()
    for word; do
        [[ $word == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$word")")
    done
}

)sh";

} // namespace

QString bashCompletion(const CliTable& table) {
    QStringList names;
    QString branches;
    QStringList freeOptions; // options whose value is the user's own: nothing to offer
    for (const CliOption& o : table.options) {
        names << QLatin1String(o.name);
        if (o.alias)
            names << QLatin1String(o.alias);
        if (o.argument && cliOptionValues(o).isEmpty())
            freeOptions << casePattern(o);
        else if (o.argument)
            branches += valueBranch(o);
    }
    // With no such options the join would be empty and leave a bare ")" in the case statement, a
    // shell syntax error.
    if (!freeOptions.isEmpty())
        branches += u"        "_s + freeOptions.join(u'|') + u") return ;;\n"_s;
    // freeValues may be null; given no patterns, _quillora_qr_files offers folders only.
    const QStringList freeValues = table.freeValues ? table.freeValues() : QStringList();

    QString script = u"# bash completion for quillora-qr, written by qlr-clidoc from the program's "
                     u"option table.\n\n"_s;
    script += QString::fromUtf8(kHelpers);
    // For --name=4 split at "=", cur is 4 and prev is "=", so the name is fetched two words back;
    // unsplit, the expansions cut the word into --name and 4. The "--" loop runs before the case,
    // so an option name after "--" is not taken as awaiting a value.
    script += uR"sh(_quillora_qr() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev= i
    (( COMP_CWORD > 0 )) && prev=${COMP_WORDS[COMP_CWORD-1]}
    # "--name=value": bash makes "=" a word of its own when COMP_WORDBREAKS holds it.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && (( COMP_CWORD > 1 )); then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    elif [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        cur=${cur#*=}
    fi
    # After "--" every argument is a file.
    for (( i = 1; i < COMP_CWORD; i++ )); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            _quillora_qr_files "$cur" )sh"_s +
              quotedList(freeValues) + uR"sh(
            return
        fi
    done
    case $prev in
)sh"_s + branches +
              uR"sh(    esac
    if [[ $cur == -* ]]; then
        _quillora_qr_words "$cur" )sh"_s +
              quotedList(names) + uR"sh(
        return
    fi
    _quillora_qr_files "$cur" )sh"_s +
              quotedList(freeValues) + uR"sh(
}
complete -F _quillora_qr quillora-qr
)sh"_s;
    return script;
}
