# Writes the manual page quartet(6) from what `quartet --help` prints, so the two never differ:
#   cmake -DQUARTET=path/to/quartet -DOUT=quartet.6 -DVERSION=0.1.0 -DDATE=2025-01-31 -P man_page.cmake
# The usage line becomes the synopsis, the line under it the name line, each "  --option ARG"
# entry (with its indented continuation lines) an item of OPTIONS, and the closing paragraph
# NOTES. FILES and ENVIRONMENT say where the program keeps things.
cmake_minimum_required(VERSION 3.25)
foreach(var QUARTET OUT VERSION DATE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "man_page.cmake needs -D${var}=...")
  endif()
endforeach()
execute_process(COMMAND ${QUARTET} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${QUARTET} --help failed (${rc})")
endif()

# Text for troff: backslashes doubled, hyphens kept as hyphens, no line starting with a dot.
function(roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
list(GET lines 0 usage)
list(GET lines 1 summary)
string(REGEX REPLACE "^Usage: *" "" usage "${usage}")
string(REGEX REPLACE "^[^:]*: *" "" summary "${summary}")
string(REGEX REPLACE "\\.$" "" summary "${summary}")

set(options "")
set(keys "")
set(notes "")
set(in_options FALSE)
set(in_keys FALSE)
list(LENGTH lines count)
math(EXPR last "${count} - 1")
foreach(i RANGE 2 ${last})
  list(GET lines ${i} line)
  if(line MATCHES "^Keys")
    set(in_keys TRUE)
  elseif(in_keys AND line MATCHES "^  ([^ ].*[^ ])  +(.*)$")
    roff(name "${CMAKE_MATCH_1}")
    roff(text "${CMAKE_MATCH_2}")
    string(APPEND keys ".TP\n.B ${name}\n${text}\n")
  elseif(in_keys AND line MATCHES "^      +(.*)$")
    roff(text "${CMAKE_MATCH_1}")
    string(APPEND keys "${text}\n")
  elseif(in_keys AND line STREQUAL "")
    set(in_keys FALSE)
  elseif(line MATCHES "^  (-[^ ]+( [A-Z][A-Za-z]*)?)  +(.*)$")
    set(in_options TRUE)
    set(flag "${CMAKE_MATCH_1}")
    set(text "${CMAKE_MATCH_3}")
    # (REGEX REPLACE would apply "^" again after each match, so split by matching.)
    string(REGEX MATCH "^[^ ]+" name "${flag}")
    set(arg "")
    if(flag MATCHES " (.+)$")
      set(arg "${CMAKE_MATCH_1}")
    endif()
    roff(name "${name}")
    roff(text "${text}")
    if(arg STREQUAL "")
      string(APPEND options ".TP\n.B ${name}\n${text}\n")
    else()
      string(APPEND options ".TP\n.BI \"${name} \" ${arg}\n${text}\n")
    endif()
  elseif(in_options AND line MATCHES "^      +(.*)$")
    roff(text "${CMAKE_MATCH_1}")
    string(APPEND options "${text}\n")
  elseif(NOT line STREQUAL "")
    set(in_options FALSE)
    roff(text "${line}")
    string(APPEND notes "${text}\n")
  endif()
endforeach()
roff(usage "${usage}")
roff(summary "${summary}")
string(REGEX REPLACE "^quartet " "" usage_args "${usage}")

file(WRITE ${OUT} ".\\\" Made from quartet --help by tools/man_page/man_page.cmake; edit the help text instead.
.TH QUARTET 6 \"${DATE}\" \"Quartet ${VERSION}\" \"Games\"
.SH NAME
quartet \\- ${summary}
.SH SYNOPSIS
.B quartet
${usage_args}
.SH DESCRIPTION
Quartet is a collection of four puzzles, Hangman, Sudoku, Word Search and Tic\\-Tac\\-Toe,
reached from one menu, in eight languages.
Without options it opens its window; the options below draw offscreen instead, for pictures
and for automation.
.SH OPTIONS
${options}.SH KEYS
In the window, everything is reached from the keyboard too:
${keys}.SH NOTES
${notes}.SH ENVIRONMENT
.TP
.B LANGUAGE\\fR, \\fBLC_ALL\\fR, \\fBLC_MESSAGES\\fR, \\fBLANG
The language of a first run: the first entry of \\fBLANGUAGE\\fR that names one of the eight
languages, else the locale of the others; English when none matches.
Later runs keep the language chosen in the settings.
.TP
.B QUARTET_RESOURCES
A folder to read the game's resources from instead of the installed ones.
.SH FILES
.TP
.I \\(DoXDG_CONFIG_HOME/quartet/preferences.json
The settings and the Hangman progress (else under \\fI~/.config/quartet\\fR).
.TP
.I \\(DoXDG_STATE_HOME/quartet/window.json
The window's size and place (else under \\fI~/.local/state/quartet\\fR).
")
