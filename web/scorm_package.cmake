# Packs the site as a SCORM 1.2 package: every file of the site, and at its root
# imsmanifest.xml naming each of them, zipped into OUT. Each program is an item of
# its own that launches the page at its address (index.html#NOUN), so that a
# learning system can hand out one lesson; the main menu's item is the whole course.
#   cmake -DSITE=<site folder> -DOUT=<zip> -DVERSION=<x.y.z> -DMASTERY=<0-100>
#         -DITEMS=<ADDRESS=title,...> -P scorm_package.cmake
foreach(required SITE OUT VERSION MASTERY ITEMS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "scorm_package.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT MASTERY MATCHES "^[0-9]+$" OR MASTERY GREATER 100)
  message(FATAL_ERROR "The mastery score is a whole percentage, 0 to 100: ${MASTERY}")
endif()

get_filename_component(stage "${OUT}.stage" ABSOLUTE)
file(REMOVE_RECURSE "${stage}")
file(COPY "${SITE}/" DESTINATION "${stage}")
file(GLOB_RECURSE files RELATIVE "${stage}" "${stage}/*")
list(REMOVE_ITEM files imsmanifest.xml)
list(SORT files)

set(listed "")
foreach(f ${files})
  string(REPLACE "&" "&amp;" f_xml "${f}")
  string(APPEND listed "      <file href=\"${f_xml}\"/>\n")
endforeach()

# One item and one launching resource per program; the site's files are one
# asset that every launching resource depends on.
set(items "")
set(launchers "")
string(REPLACE "," ";" item_list "${ITEMS}")
foreach(entry ${item_list})
  if(NOT entry MATCHES "^([A-Z]+)=([^<>&\"]+)$")
    message(FATAL_ERROR "An item is ADDRESS=title: ${entry}")
  endif()
  set(address ${CMAKE_MATCH_1})
  set(title ${CMAKE_MATCH_2})
  string(APPEND items "      <item identifier=\"item-${address}\" identifierref=\"launch-${address}\" isvisible=\"true\">
        <title>${title}</title>
        <adlcp:masteryscore>${MASTERY}</adlcp:masteryscore>
      </item>
")
  string(APPEND launchers "    <resource identifier=\"launch-${address}\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"index.html#${address}\">
      <file href=\"index.html\"/>
      <dependency identifierref=\"site-files\"/>
    </resource>
")
endforeach()

file(WRITE "${stage}/imsmanifest.xml" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<manifest identifier=\"grammar-tutorial\" version=\"${VERSION}\"
  xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"
  xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default=\"tutorial\">
    <organization identifier=\"tutorial\">
      <title>Grammar tutorial: the eight parts of speech</title>
${items}    </organization>
  </organizations>
  <resources>
${launchers}    <resource identifier=\"site-files\" type=\"webcontent\" adlcp:scormtype=\"asset\">
${listed}    </resource>
  </resources>
</manifest>
")

file(REMOVE "${OUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${OUT}" --format=zip imsmanifest.xml ${files}
  WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${stage}")
if(failed)
  message(FATAL_ERROR "Could not write ${OUT}")
endif()
