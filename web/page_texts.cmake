# Writes the page's own texts in every language of the catalogues into the site's files: the
# lines for a failed load into load_failure.js, the line for a page opened from a folder into
# file_address.js, the no-script line into index.html (one SVG text a
# language, which the browser picks by its languages), and a manifest a language.
# Run as cmake -DTEXTS=page_texts.desktop (translated by msgfmt --desktop) -DLINGUAS=po/LINGUAS
#   -DSOURCE=web -DSITE=dist -P page_texts.cmake.
file(STRINGS ${LINGUAS} languages REGEX "^[a-zA-Z_]+")
# A text may hold a semicolon, which a CMake list would split at: each stands as <semicolon> in the
# list of lines, and the texts are put together as strings, never as lists.
file(READ ${TEXTS} content)
string(REPLACE ";" "<semicolon>" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
file(READ ${SOURCE}/load_failure.js script)
file(READ ${SOURCE}/file_address.js address_script)
file(READ ${SOURCE}/index.html html)
file(READ ${SOURCE}/manifest.webmanifest manifest)

# One key's translation: the value of "KEY[LANGUAGE]=" in the translated texts, empty when none.
function(translation key language out)
  set(value "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^${key}\\[${language}\\]=(.*)$")
      string(REPLACE "<semicolon>" ";" value "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(json_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(table "")
set(address_table "")
set(svg_texts "")
foreach(language IN LISTS languages)
  string(APPEND table "\n  ${language}: {")
  foreach(key FileDidNotLoad SomeFileDidNotLoad)
    translation(${key} ${language} value)
    if(NOT "${value}" STREQUAL "")
      json_string("${value}" quoted)
      string(APPEND table " ${key}: ${quoted},")
    endif()
  endforeach()
  string(APPEND table " },")
  translation(FileAddress ${language} value)
  if(NOT "${value}" STREQUAL "")
    json_string("${value}" quoted)
    string(APPEND address_table "\n    ${language}: { FileAddress: ${quoted} },")
  endif()

  # Chromium and Firefox match a language as it is asked for, "de" or the country of the same name
  # ("de-DE"); WebKit takes a text only if each language it names is the first two letters of its
  # own: one text for each.
  string(TOUPPER ${language} country)
  translation(NoScript ${language} value)
  if(NOT "${value}" STREQUAL "")
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    foreach(tag ${language} ${language}-${country})
      string(APPEND svg_texts "<text x=\"0\" y=\"15\" systemLanguage=\"${tag}\" lang=\"${language}\">${value}</text>\n")
    endforeach()
  endif()

  translation(Description ${language} value)
  json_string("${value}" quoted)
  string(REGEX REPLACE "\"description\": \"[^\"]*\"" "\"description\": ${quoted}" translated "${manifest}")
  string(REPLACE "\"lang\": \"en\"" "\"lang\": \"${language}\"" translated "${translated}")
  file(WRITE ${SITE}/manifest.${language}.webmanifest "${translated}")
endforeach()
string(REPLACE "/* page texts */ {}" "{${table}\n}" script "${script}")
string(REPLACE "<!-- no-script lines -->\n" "${svg_texts}" html "${html}")
string(REPLACE "/* page texts */ {}" "{${address_table}\n  }" address_script "${address_script}")
file(WRITE ${SITE}/load_failure.js "${script}")
file(WRITE ${SITE}/file_address.js "${address_script}")
file(WRITE ${SITE}/index.html "${html}")
