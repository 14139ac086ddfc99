# Writes the package's copyright file and the licences of its metainfo, from one table of whose work the package holds.
# Run at each build by packaging/CMakeLists.txt, with SOURCE, the files COPYRIGHT, METAINFO_IN and METAINFO, CONTACT
# and HOMEPAGE for both files, and ID, VERSION and RELEASE_DATE for the metainfo.
# The works in the packs must be those that content/CREDITS.txt names, so that the credits and the copyright file
# cannot drift apart. A licence's text is taken from where Debian states it.

cmake_minimum_required(VERSION 3.25)

# Our own sources have no licence yet. Until the owners choose one, these stand in for it and say so.
set(own_licence not-yet-chosen)
set(own_licence_spdx LicenseRef-proprietary)
set(own_licence_text [[
 No licence has been chosen yet for Chimewood's own sources, pictures, tunes
 and effects. Until one is, their authors keep all rights in them.
]])

set(apache_grant [[
 Licensed under the Apache License, Version 2.0 (the "License"); you may not
 use this work except in compliance with the License. Unless required by
 applicable law or agreed to in writing, software distributed under the License
 is distributed on an "AS IS" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY
 KIND, either express or implied. See the License for the specific language
 governing permissions and limitations under the License.
]])
set(gpl_grant [[
 This work is free software; you can redistribute it and/or modify it under the
 terms of the GNU General Public License as published by the Free Software
 Foundation; either version 2 of the License, or (at your option) any later
 version. It is distributed in the hope that it will be useful, but WITHOUT ANY
 WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A
 PARTICULAR PURPOSE. See the GNU General Public License for more details.
]])

# name | SPDX | where its text is: COMMON, a file in /usr/share/common-licenses, and the variable with the grant; or
# FROM the package whose copyright file states it, and the name that it has there.
set(licences
    "Apache-2.0|Apache-2.0|COMMON|Apache-2.0|apache_grant"
    "GPL-2+|GPL-2.0-or-later|COMMON|GPL-2|gpl_grant"
    "OFL-1.1|OFL-1.1|FROM|fonts-dosis|OFL-1.1"
    "CC-BY-SA-3.0|CC-BY-SA-3.0|FROM|scratch|CC-BY-SA-3.0"
    "Expat|MIT|FROM|nlohmann-json3-dev|Expat"
    "EST-2003|LicenseRef-EST-2003|FROM|festvox-us-slt-hts|EST-2003"
    "EST-2000|LicenseRef-EST-2000|FROM|festvox-us-slt-hts|EST-2000"
    "BSD-3-clause-HTS|BSD-3-Clause|FROM|festvox-us-slt-hts|BSD-3-clause"
    "BSD-3-clause|BSD-3-Clause|FROM|libcli11-dev|BSD-3-clause")

# title (as content/CREDITS.txt has it, for what is in the packs) | where | licence | each holder.
# Fluent Emoji is credited, but no recipe draws on it: the packs come out the same without it. It joins the packs here
# once a recipe asks for the set "fluent", which is what the check below looks for.
set(works
    "Noto Emoji|packs|Apache-2.0|Google Inc."
    "Dosis|packs|OFL-1.1|2011 Edgar Tolentino|2011 Pablo Impallari|2011 Igino Marini"
    "Fluid (R3) General MIDI SoundFont|packs|Expat|2000-2002, 2008 Frank Wen"
    "Tux Paint stamps|packs|GPL-2+|2002-2022 Bill Kendrick and the Tux Paint contributors"
    "Scratch 1.4 media library|packs|CC-BY-SA-3.0|2011 Massachusetts Institute of Technology"
    "CMU ARCTIC SLT voice for HTS|packs|EST-2003 and EST-2000 and BSD-3-clause-HTS|1998-2003 Carnegie Mellon University\
|1998-2000 Alan W Black and Kevin Lenzo|2001-2010 Nagoya Institute of Technology, Department of Computer Science\
|2001-2008 Tokyo Institute of Technology, Interdisciplinary Graduate School of Science and Engineering"
    "Fluent Emoji|unused|Expat|Microsoft Corporation"
    "JSON for Modern C++|binary|Expat|2013-2022 Niels Lohmann|2009 Florian Loitsch|2008-2009 Bjoern Hoehrmann"
    "CLI11|binary|BSD-3-clause|2017-2020 University of Cincinnati, developed by Henry Schreiner")
set(unused_check "Fluent Emoji|set *= *\"fluent\"")

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

# The credited titles: the lines "TITLE, by WHOM" of the credits.
file(STRINGS ${SOURCE}/content/CREDITS.txt credit_lines REGEX "^[^ ].*, by ")
set(credited)
foreach(line IN LISTS credit_lines)
  string(REGEX REPLACE ", by .*" "" title "${line}")
  list(APPEND credited "${title}")
endforeach()

# A work marked unused must stay so.
string(REPLACE "|" ";" check "${unused_check}")
list(GET check 0 unused_title)
list(GET check 1 unused_pattern)
file(GLOB_RECURSE recipes ${SOURCE}/content/*.lua)
list(FILTER recipes EXCLUDE REGEX "/node_modules/")
foreach(recipe IN LISTS recipes)
  file(STRINGS ${recipe} uses REGEX "${unused_pattern}")
  if(uses)
    fail("${recipe} draws on ${unused_title}, which the copyright file leaves out of the packs: "
         "mark it as in the packs in packaging/texts.cmake")
  endif()
endforeach()

set(in_packs)
set(in_binary)
set(described)
set(used_licences ${own_licence})
foreach(work IN LISTS works)
  string(REPLACE "|" ";" fields "${work}")
  list(GET fields 0 title)
  list(GET fields 1 where)
  list(GET fields 2 licence)
  list(APPEND described "${title}")
  if(where STREQUAL "binary")
    list(APPEND in_binary "${work}")
  else()
    if(NOT title IN_LIST credited)
      fail("packaging/texts.cmake describes ${title}, which content/CREDITS.txt does not credit")
    endif()
    if(where STREQUAL "packs")
      list(APPEND in_packs "${work}")
    endif()
  endif()
  if(NOT where STREQUAL "unused")
    string(REPLACE " and " ";" names "${licence}")
    list(APPEND used_licences ${names})
  endif()
endforeach()
foreach(title IN LISTS credited)
  if(NOT title IN_LIST described)
    fail("content/CREDITS.txt credits ${title}, whose licence and holders packaging/texts.cmake does not know")
  endif()
endforeach()
list(REMOVE_DUPLICATES used_licences)

# One Files paragraph for a group of works, over what is ours in the same files.
function(paragraph files works comment out)
  set(holders "2026 The Chimewood developers")
  set(names_used ${own_licence})
  set(lines)
  foreach(work IN LISTS works)
    string(REPLACE "|" ";" fields "${work}")
    list(GET fields 0 title)
    list(GET fields 2 licence)
    list(SUBLIST fields 3 -1 holders_of_work)
    list(APPEND holders ${holders_of_work})
    string(REPLACE " and " ";" names "${licence}")
    list(APPEND names_used ${names})
    list(FIND credited "${title}" credit)
    if(credit GREATER -1)
      list(GET credit_lines ${credit} title)
    endif()
    string(APPEND lines " ${title}: ${licence}.\n")
  endforeach()
  list(REMOVE_DUPLICATES names_used)
  list(JOIN names_used " and " expression)
  list(JOIN holders "\n           " holders)
  set(${out} "Files: ${files}\nCopyright: ${holders}\nLicense: ${expression}\nComment: ${comment}\n .\n${lines}\n"
      PARENT_SCOPE)
endfunction()

set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
string(APPEND text "Upstream-Name: Chimewood\nUpstream-Contact: ${CONTACT}\nSource: ${HOMEPAGE}\n\n")
string(APPEND text "Files: *\nCopyright: 2026 The Chimewood developers\nLicense: ${own_licence}\n\n")
paragraph("usr/games/chimewood" "${in_binary}"
          "Built from our sources and from these header libraries, whose code it holds:" binary)
paragraph("usr/share/chimewood/packs/*" "${in_packs}"
          "The pictures, sounds and type of the packs are baked from our recipes and from these works:" packs)
string(APPEND text "${binary}${packs}")

# The licences' paragraphs, in the order of first use.
set(spdx_expression)
foreach(name IN LISTS used_licences)
  if(name STREQUAL own_licence)
    string(APPEND text "License: ${own_licence}\n${own_licence_text}")
    list(APPEND spdx_expression ${own_licence_spdx})
    continue()
  endif()
  set(found)
  foreach(entry IN LISTS licences)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 known)
    if(known STREQUAL name)
      set(found "${fields}")
    endif()
  endforeach()
  if(NOT found)
    fail("packaging/texts.cmake does not say where the text of the licence ${name} is")
  endif()
  list(GET found 1 spdx)
  list(GET found 2 kind)
  list(GET found 3 place)
  list(GET found 4 stated)
  if(NOT spdx IN_LIST spdx_expression)
    list(APPEND spdx_expression ${spdx})
  endif()
  if(kind STREQUAL "COMMON")
    if(NOT EXISTS /usr/share/common-licenses/${place})
      fail("/usr/share/common-licenses/${place} is missing")
    endif()
    string(APPEND text "\nLicense: ${name}\n${${stated}} .\n"
           " On Debian systems, the complete text of the licence is in\n /usr/share/common-licenses/${place}.\n")
  else()
    # A standalone or inline licence paragraph: its first line, then the text indented by a space.
    file(READ /usr/share/doc/${place}/copyright terms)
    if(NOT terms MATCHES "\nLicense: ${stated}\n(( [^\n]*\n)+)")
      fail("/usr/share/doc/${place}/copyright does not state the text of ${stated}")
    endif()
    string(REGEX REPLACE "[ \t]+\n" "\n" body "${CMAKE_MATCH_1}")
    string(APPEND text "\nLicense: ${name}\n${body}")
  endif()
endforeach()

file(WRITE ${COPYRIGHT}.new "${text}")
file(COPY_FILE ${COPYRIGHT}.new ${COPYRIGHT} ONLY_IF_DIFFERENT)
file(REMOVE ${COPYRIGHT}.new)

list(JOIN spdx_expression " AND " LICENCES)
configure_file(${METAINFO_IN} ${METAINFO} @ONLY)
