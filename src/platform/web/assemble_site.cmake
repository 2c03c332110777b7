# Fills the served folder SITE: the files of PAGE beside each other, those of ONE_THREAD in one-thread/, and
# the folder DATA as data/, file by file as the page fetches it. A file already there with the same time is
# left as it is, so that a new bake copies only what it changed, and a file that the bake no longer makes goes.
foreach(variable SITE DATA PAGE ONE_THREAD)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "assemble_site.cmake needs ${variable}")
  endif()
endforeach()

file(COPY ${DATA}/ DESTINATION ${SITE}/data)
file(GLOB_RECURSE served RELATIVE ${SITE}/data ${SITE}/data/*)
foreach(file IN LISTS served)
  if(NOT EXISTS ${DATA}/${file})
    file(REMOVE ${SITE}/data/${file})
  endif()
endforeach()
file(COPY ${PAGE} DESTINATION ${SITE})
file(COPY ${ONE_THREAD} DESTINATION ${SITE}/one-thread)
