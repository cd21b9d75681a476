# Writes the manual page from its template, with the options that the program's --help lists in place of
# the line %OPTIONS%.
#   awk -v program=PATH -f manual.awk quillmoor.6.in

function escaped(text) {
    gsub(/\\/, "\\e", text)
    sub(/^[.']/, "\\\\&&", text)
    return text
}

# Names of options and their arguments: the minus signs stay minus signs where the page is copied from.
function literal(text) {
    text = escaped(text)
    gsub(/-/, "\\-", text)
    return text
}

# "--storage TEXT" or "-h,--help": the names in bold, what follows them in italics.
function item(spec,    words, count, i, line) {
    count = split(spec, words, " ")
    gsub(/,/, ", ", words[1])
    line = "\\fB" literal(words[1]) "\\fR"
    for (i = 2; i <= count; ++i)
        line = line " \\fI" literal(words[i]) "\\fR"
    print ".TP"
    print line
}

function options(    command, line, listing, parts) {
    command = "\"" program "\" --help"
    while ((command | getline line) > 0) {
        if (line == "Options:") {
            listing = 1
        } else if (!listing || line == "") {
        } else if (line ~ /^[^ ]/) {
            sub(/:$/, "", line)
            print ".SS " escaped(line)
        } else if (line ~ /^  -/) {
            sub(/^ +/, "", line)
            split(line, parts, /  +/)
            item(parts[1])
            if (length(parts[2]))
                print escaped(parts[2])
        } else {
            sub(/^ +/, "", line)
            print escaped(line)
        }
    }
    if (close(command) != 0 || !listing) {
        print "manual.awk: " program " --help lists no options" > "/dev/stderr"
        exit 1
    }
}

$0 == "%OPTIONS%" { options(); next }
{ print }
