INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber)
VALUES ('240018', 'EMR-240018', 'T2612-00018');
