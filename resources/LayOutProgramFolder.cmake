# cmake -DSOURCE=<resources> -DFOLDER=<program folder> -P LayOutProgramFolder.cmake
foreach(sub help images text)
    file(COPY ${SOURCE}/${sub}/ DESTINATION ${FOLDER}/${sub})
endforeach()
# The schema travels with the program, which makes each user's database from it when installed.
# Not under bait/, which holds only the user's log.
file(MAKE_DIRECTORY ${FOLDER}/schema)
file(COPY_FILE ${SOURCE}/bait/schema.sql ${FOLDER}/schema/fish.sql ONLY_IF_DIFFERENT)

set(database ${FOLDER}/bait/fish.tfn)
if(NOT EXISTS ${database})
    file(MAKE_DIRECTORY ${FOLDER}/bait)
    find_program(SQLITE3 sqlite3 REQUIRED)
    set(fresh ${database}.new)
    file(REMOVE ${fresh})
    execute_process(COMMAND ${SQLITE3} ${fresh} INPUT_FILE ${SOURCE}/bait/schema.sql RESULT_VARIABLE failed)
    if(failed)
        file(REMOVE ${fresh})
        message(FATAL_ERROR "Could not make ${database} from schema.sql")
    endif()
    file(RENAME ${fresh} ${database})
    message(STATUS "Made a new, empty database ${database}")
endif()
# The log is its user's alone.
file(CHMOD ${FOLDER}/bait DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(CHMOD ${database} FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
